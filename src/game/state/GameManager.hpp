#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "game/data/Episode.hpp"
#include "game/data/Level.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The one object that outlives scene changes: holds the campaign, starts levels, records won
// missions and saves the campaign under "GState".
//
// The advance step is a method named Level, so inside this class the record type is
// written ::Level; everywhere else it is plain Level.
class GameManager : public Behaviour {
  public:
    static inline Ref<GameManager> Instance;

    // The screen the next start of the menus opens in place of the home screen.
    enum class MenuReturn { Home, Shop };

    std::string type;              // start-screen marker for the menus: "" or "ShopWidget"
    std::vector<Episode> episodes; // the configured campaign until the saved one is merged in
    ::Level currentLevel;          // the level being played, or the next one after a win
    Episode currentEpisode;        // the episode of currentLevel

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    void PlayGame(const Episode& episode, const ::Level& level);
    void RestartLevel();
    // The advance to the next level already happened when the mission was won.
    void NextLevel();
    // The advance step: currentLevel (and at an episode's end currentEpisode) moves on to
    // what follows, and that level is unlocked.
    void Level();
    void AddCoins(std::int32_t amount);
    // Share of the whole campaign completed, 0 to 1.
    float GameProgress() const;
    // The campaign's last level is won: there is no mission after it.
    bool CampaignComplete() const;
    // Asked by a level before it goes back to the menus; the menus take it once.
    void ReturnTo(MenuReturn screen) { menuReturn = screen; }
    MenuReturn TakeMenuReturn() { return std::exchange(menuReturn, MenuReturn::Home); }

  private:
    MenuReturn menuReturn = MenuReturn::Home;
    Routine GoToGameplay(::Level level);
    void OnMissionResult(int kills, int headshots, float timeRemaining, bool isWon);
    void LoadSaved();
    void MergeConfigured(const std::vector<Episode>& configured);
    void Save() const;
    bool IsInstance() const { return Instance.get() == this; }
    Episode* EpisodeAt(std::int32_t episodeId);
    ::Level* CurrentLevelRecord();
    // Unlocks the episode's level and plays on with it.
    void MakeCurrent(Episode& episode, std::int32_t levelId);
    // Where play goes on when it moves into the episode: its own current level, held to its
    // levels and never past one that the levels before it have not opened.
    static std::int32_t EntryLevel(const Episode& episode);
};
