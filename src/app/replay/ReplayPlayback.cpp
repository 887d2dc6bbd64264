#include "app/replay/ReplayPlayback.hpp"

#include "app/PlayStep.hpp"
#include "app/replay/GameStateDigest.hpp"
#include "app/replay/MissionRecorder.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/IfPresent.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/Input.hpp"
#include "game/scenes/MenuScene.hpp"
#include "game/screens/SharedPanels/MyLoading.hpp"
#include "game/state/GameManager.hpp"

#include <algorithm>

namespace {
// Start-up reaches the menus in a few seconds of play; past this it never will.
constexpr int MostStartFrames = 60 * 60;
constexpr int SettleFrames = 30;
} // namespace

ReplayPlayback::ReplayPlayback(const Replay& replay_) : replay(replay_) {
    building = SceneManager::sceneBuilding.Add([this](SceneInfo s) { OnSceneBuilding(s); });
    endHook = Engine::AddFrameHook(FramePhase::End, [this] { OnFrameEnd(); });
}

ReplayPlayback::~ReplayPlayback() {
    Input::OnFrameSettled(nullptr);
    Engine::RemoveFrameHook(endHook);
    SceneManager::sceneBuilding.Remove(building);
}

void ReplayPlayback::OnSceneBuilding(SceneInfo scene) {
    if (started || !IsMissionScene(scene)) return;
    // The mission starts where the recorded one did.
    started = true;
    Engine::MoveClocks(replay.clocks);
    Random::RestoreState(replay.generator);
}

std::string ReplayPlayback::Begin() {
    // The menus come up as they do at any start, and stay up a moment with nothing covering
    // them, as they do before anyone can choose a level.
    int frames = 0, settled = 0;
    for (; frames < MostStartFrames && settled < SettleFrames; ++frames) {
        const bool menusUp = GameManager::Instance &&
                             SceneManager::GetActiveScene().name == MenuScene::Name &&
                             !SceneManager::IsLoadPending() && !IfPresent(&MyLoading::IsBusy);
        settled = menusUp ? settled + 1 : 0;
        Engine::Step(PlayStepSeconds);
    }
    if (frames == MostStartFrames) return "the game never reached its menus";
    GameManager& manager = *GameManager::Instance;
    const auto episode = std::find_if(manager.episodes.begin(), manager.episodes.end(),
                                      [&](const Episode& e) { return e.Id == replay.episodeId; });
    if (episode == manager.episodes.end() || replay.levelId < 0 ||
        replay.levelId >= static_cast<std::int32_t>(episode->levels.size()))
        return "its level " + replay.level + " is not in this campaign";
    const Episode chosen = *episode;
    // As from the campaign map: the overlay covers the way, and the manager starts the level.
    IfPresent(&MyLoading::ShowLoading, "", false, true);
    manager.PlayGame(chosen, chosen.levels[static_cast<std::size_t>(replay.levelId)]);
    for (frames = 0; !started && frames < MostStartFrames; ++frames)
        Engine::Step(PlayStepSeconds);
    if (!started) return "the game never started its level " + replay.level;
    Input::ResetAll();
    Input::OnFrameSettled([this] { Input::ReplaceFrame(replay.frames[next].input); });
    return {};
}

bool ReplayPlayback::StepFrame() {
    if (Done() || Application::quitRequested) return false;
    const ReplayFrame& frame = replay.frames[next];
    for (const UiCall& call : frame.calls) {
        UiCall::Repeat(call);
    }
    stepping = true;
    Engine::Step(frame.delta);
    stepping = false;
    played += frame.delta;
    ++next;
    return true;
}

void ReplayPlayback::OnFrameEnd() {
    if (!stepping) return;
    const std::size_t frames = next + 1; // the frame under way is done
    if (frames % Replay::FramesPerDigest == 0) {
        const std::size_t second = frames / Replay::FramesPerDigest;
        if (!parted && second <= replay.digests.size() &&
            GameStateDigest() != replay.digests[second - 1])
            parted = second;
    }
    if (frames == replay.frames.size()) endDigest = GameStateDigest();
}
