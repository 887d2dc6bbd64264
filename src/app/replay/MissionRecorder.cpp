/*
 * Gathers a Replay through hooks on scene building, settled input, UI calls and the end of the
 * frame. Building a mission scene opens `mission`; each settled input then adds one ReplayFrame,
 * and the frame's end adds a digest when one is due. End closes the mission, moves it to `last`
 * and puts it on the shelf. The hooks hold `this`, so the destructor takes them all back.
 */
#include "app/replay/MissionRecorder.hpp"

#include "app/replay/GameStateDigest.hpp"
#include "app/replay/ReplayFile.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/Screen.hpp"
#include "engine/platform/UtcTime.hpp"
#include "game/mission/PlayerWonHandler.hpp"
#include "game/state/GameManager.hpp"

#include <chrono>

bool IsMissionScene(const SceneInfo& scene) {
    const GameManager* manager = GameManager::Instance.get();
    return manager && scene.buildIndex == manager->currentLevel.levelSceneIndex;
}

MissionRecorder::MissionRecorder(std::optional<ReplayShelf> shelf_, std::uint32_t seed_)
    : shelf(std::move(shelf_)), seed(seed_) {
    current = this;
    building = SceneManager::sceneBuilding.Add([this](SceneInfo s) { OnSceneBuilding(s); });
    Input::OnFrameSettled([this] { OnFrameSettled(); });
    UiCall::onCall = [this](const UiCall& call) {
        if (mission) calls.push_back(call);
    };
    endHook = Engine::AddFrameHook(FramePhase::End, [this] { OnFrameEnd(); });
}

MissionRecorder::~MissionRecorder() {
    // Ends a mission under way first, while the shelf is still there to take it.
    Finish();
    Engine::RemoveFrameHook(endHook);
    UiCall::onCall = nullptr;
    Input::OnFrameSettled(nullptr);
    SceneManager::sceneBuilding.Remove(building);
    current = nullptr;
}

void MissionRecorder::OnSceneBuilding(SceneInfo scene) {
    // Building a scene of any kind cuts off the mission under way, even when the new scene is a
    // mission too.
    if (mission) End(true);
    if (!IsMissionScene(scene)) return;
    const GameManager& manager = *GameManager::Instance;
    Replay& r = mission.emplace();
    r.version = TARNVALE_VERSION;
    r.seed = seed;
    r.generator = Random::SaveState();
    r.level = scene.name;
    r.episodeId = manager.currentEpisode.Id;
    r.levelId = manager.currentLevel.Id;
    r.screenWidth = Screen::width;
    r.screenHeight = Screen::height;
    r.clocks = Time::Save();
    r.stored = PlayerPrefs::Entries();
    calls.clear();
}

void MissionRecorder::OnFrameSettled() {
    if (!mission) return;
    // One frame takes the calls gathered since the frame before; the clear below leaves the
    // moved-from vector surely empty.
    mission->frames.push_back({Time::unscaledDeltaTime, std::move(calls), Input::Frame()});
    calls.clear();
}

void MissionRecorder::OnFrameEnd() {
    if (!mission) return;
    const std::size_t frames = mission->frames.size();
    // The count of digests guards against a second one for the same frames: at 120 frames it adds
    // the second, and with two there 2 < 120 / 60 fails.
    if (frames > 0 && frames % Replay::FramesPerDigest == 0 &&
        mission->digests.size() < frames / Replay::FramesPerDigest)
        mission->digests.push_back(GameStateDigest());
    const PlayerWonHandler* result = PlayerWonHandler::Instance.get();
    if (frames >= MostReplayFrames || (result && result->IsShowingResult())) End(false);
}

void MissionRecorder::End(bool cutToSecond) {
    Replay& r = *mission;
    // With 150 frames and 2 digests, 120 frames stay and the second digest becomes the end's.
    if (cutToSecond) {
        // Left before its result: what it ended with was last seen at a whole second.
        r.frames.resize(r.digests.size() * Replay::FramesPerDigest);
        r.endDigest = r.digests.empty() ? 0 : r.digests.back();
    } else {
        r.endDigest = GameStateDigest();
    }
    last = std::move(mission);
    // A moved-from optional still holds a value, so without this the recorder would think a
    // mission was under way.
    mission.reset();
    lastFile.clear();
    if (shelf && !last->frames.empty()) lastFile = shelf->Put(*last);
}

void MissionRecorder::Finish() {
    if (mission) End(true);
}

std::filesystem::path MissionRecorder::KeepLast() {
    if (!shelf || lastFile.empty()) return {};
    return shelf->Keep(lastFile,
                       last->level + " " +
                           FormatUtcTime(std::chrono::system_clock::now(), "%Y%m%dT%H%M%SZ"));
}
