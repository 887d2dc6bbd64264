// libFuzzer target: any bytes under "GState" are loaded the way a run starts, a win is
// recorded, and what is saved must read back to the same text.
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/platform/PlayerPrefs.hpp"
#include "game/data/Campaign.hpp"
#include "game/mission/TargetHandler.hpp"
#include "game/state/CampaignRecord.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/Prefs.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
// Aborts instead of using assert, so the check still holds in builds with NDEBUG, and libFuzzer
// reports the abort as a crash with its input.
void Require(bool condition) {
    if (!condition) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto read = CampaignRecord::Read(text)) {
        // The input may differ from what is written for it, so the two are not compared. Only text
        // that Write produced must survive another read and write unchanged.
        const std::string written = CampaignRecord::Write(*read);
        auto again = CampaignRecord::Read(written);
        Require(again && CampaignRecord::Write(*again) == written);
    }

    Engine::Reset();
    PlayerPrefs::UseStore(std::make_unique<MemoryPreferenceStore>());
    Prefs::GState.Set(text);
    GameManager* manager = nullptr;
    {
        // The campaign is assigned after AddComponent, so the scope must stay open until then for
        // the manager to start with its episodes in place.
        DeferMoments scope;
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->episodes = ConfiguredCampaign();
    }
    // Checked first because front() on an empty vector is undefined.
    Require(!manager->episodes.empty() && !manager->episodes.front().levels.empty());
    manager->PlayGame(manager->episodes.front(), manager->episodes.front().levels.front());
    TargetHandler::OnPlayerWon.Invoke(1, 0, 1.0f, true);
    const std::string saved = Prefs::GState.Get();
    auto back = CampaignRecord::Read(saved);
    Require(back && CampaignRecord::Write(*back) == saved);
    Engine::Reset();
    return 0;
}
