#pragma once
// Sends what the process writes to stderr to /dev/null while it lives, for calls into a
// library that prints its own noise there (the sound library on a machine without a sound
// card writes nine lines). Not for code that logs: the game's own lines would go too.
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved = -1;
};
