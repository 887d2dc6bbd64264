#pragma once
// DejaVu Sans in every size and look the UI asks for, opened once each. The files come from
// the Debian location, else from fontconfig.
#include "app/ui/TextLayout.hpp"

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when no font file could be found or opened (logged once).
    TTF_Font* Get(const TextStyle& style);
    TextMetrics Metrics();

  private:
    std::string regularFile, boldFile;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
    bool started = false;
    bool failureLogged = false;
};
