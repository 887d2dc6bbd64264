// The effects extension's names the game asks for, which emscripten's OpenAL headers lack. Its
// library has no effects (no ALC_EXT_EFX), so the game plays without the room's echo.
// Only the browser build puts this folder on the include path.
#pragma once
#include <AL/al.h>

#define AL_AUXILIARY_SEND_FILTER 0x20006
#define AL_REVERB_GAIN 0x0003
#define AL_REVERB_DECAY_TIME 0x0005
#define AL_REVERB_REFLECTIONS_DELAY 0x0008
#define AL_REVERB_LATE_REVERB_DELAY 0x000A
#define AL_EFFECT_TYPE 0x8001
#define AL_EFFECT_REVERB 0x0001
#define AL_EFFECTSLOT_EFFECT 0x0001
#define AL_EFFECTSLOT_GAIN 0x0002
#define AL_FILTER_NULL 0x0000

typedef void (*LPALGENEFFECTS)(ALsizei, ALuint*);
typedef void (*LPALDELETEEFFECTS)(ALsizei, const ALuint*);
typedef void (*LPALEFFECTI)(ALuint, ALenum, ALint);
typedef void (*LPALEFFECTF)(ALuint, ALenum, ALfloat);
typedef void (*LPALGENAUXILIARYEFFECTSLOTS)(ALsizei, ALuint*);
typedef void (*LPALDELETEAUXILIARYEFFECTSLOTS)(ALsizei, const ALuint*);
typedef void (*LPALAUXILIARYEFFECTSLOTI)(ALuint, ALenum, ALint);
typedef void (*LPALAUXILIARYEFFECTSLOTF)(ALuint, ALenum, ALfloat);
