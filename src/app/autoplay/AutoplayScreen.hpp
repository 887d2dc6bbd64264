#pragma once
// What the game shows right now, as the bot tells screens apart: by the objects that are up.

class NamedObjects;

enum class AutoplayScreen { Loading, Home, Map, Shop, Briefing, Fight, Result };

const char* NameOf(AutoplayScreen screen);
AutoplayScreen CurrentScreen(NamedObjects& objects);
