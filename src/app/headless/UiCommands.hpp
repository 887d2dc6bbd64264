#pragma once
// The runner's commands on the UI: click, click-text, drag, dump, expect-text and
// expect-no-text. Each prints its answer and gives the failure, or empty.
#include "app/headless/ScriptCommand.hpp"

#include <ostream>
#include <string>

class UiCommands {
  public:
    explicit UiCommands(std::ostream& output) : out(output) {}

    std::string Click(const ScriptCommand& c);
    std::string Drag(const ScriptCommand& c);
    std::string Dump();
    std::string ExpectText(const ScriptCommand& c);

  private:
    std::ostream& out;
};
