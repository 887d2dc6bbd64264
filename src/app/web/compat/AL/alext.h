// The OpenAL Soft extension names the game asks for, which emscripten's OpenAL headers lack.
// Its library answers "not present" for most of them, and the game does without.
// Only the browser build puts this folder on the include path.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <stdint.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_FLOAT_SOFT 0x1406
#define ALC_STEREO_SOFT 0x1501
#define ALC_HRTF_SOFT 0x1992
#define ALC_OUTPUT_LIMITER_SOFT 0x199A
#define ALC_DEVICE_LATENCY_SOFT 0x1601

typedef int64_t ALCint64SOFT;
typedef ALCdevice*(*LPALCLOOPBACKOPENDEVICESOFT)(const ALCchar*);
typedef void(*LPALCRENDERSAMPLESSOFT)(ALCdevice*, ALCvoid*, ALCsizei);
typedef ALCboolean(*LPALCRESETDEVICESOFT)(ALCdevice*, const ALCint*);
typedef void(*LPALCGETINTEGER64VSOFT)(ALCdevice*, ALCenum, ALsizei, ALCint64SOFT*);
