#pragma once
// The arena answering back: OpenAL's reverb on an effect slot every voice sends to, its tail
// as long and as late as the walls around the listener are far. Where the library has no
// effects (a browser) the voices play dry.
#include "engine/core/Math.hpp"

#include <AL/al.h>

class RoomEcho {
  public:
    // Needs a current OpenAL context for as long as it lives.
    RoomEcho();
    ~RoomEcho();
    RoomEcho(const RoomEcho&) = delete;
    RoomEcho& operator=(const RoomEcho&) = delete;

    bool Available() const { return slot != 0; }
    // The mean distance (metres) from the listener to the walls around him. Silent until
    // first told.
    void SetSize(float metres);
    // Off: the tail still ringing stops at once.
    void SetEnabled(bool on);
    // The source sends to the echo from now on.
    void Attach(ALuint source) const;

  private:
    ALuint effect = 0, slot = 0;
    float size = -1;
    bool on = true;
};

// The mean distance to the arena's walls along eight level rays from a point, each counting
// at most 60 m (open sky).
float RoomSizeAround(Vector3 point);
