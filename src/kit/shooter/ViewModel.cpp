#include "kit/shooter/ViewModel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "kit/shooter/GunModels.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr Color Brass = Color::Hex(0xc9a23a);

float Smooth(float t) {
    t = Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}

// Eases `value` towards `target`, a share of the way that depends on dt alone.
float Ease(float value, float target, float rate, float dt) {
    return value + (target - value) * (1 - std::exp(-rate * dt));
}

// Where the reload's magazine is, as a share of the way out: out by the step that says so,
// away a moment, and back in by the step that says so.
constexpr float OutFrom = 0.05f, AwayUntil = 0.35f;
constexpr float Out = ReloadStepShare(ReloadStep::MagazineOut);
constexpr float In = ReloadStepShare(ReloadStep::MagazineIn);
float MagazineOut(float progress) {
    if (progress < 0) return 0;
    if (progress < Out) return Smooth((progress - OutFrom) / (Out - OutFrom));
    if (progress < AwayUntil) return 1;
    return 1 - Smooth((progress - AwayUntil) / (In - AwayUntil));
}
} // namespace

float ViewModel::RecoverySeconds(const WeaponData& weapon) {
    return std::clamp(0.9f / std::max(0.01f, weapon.fireRate), 0.08f, 0.4f);
}

namespace {
// How much further out a weapon shorter than a rifle's half is held.
float Reach(const WeaponData& weapon) {
    return std::max(0.0f, 0.5f - weapon.modelSize.z);
}
} // namespace

Vector3 ViewModel::HipPosition(const WeaponData& weapon) const {
    // A narrow window shows less across: the weapon comes in so it stays in the corner.
    const float across = sights ? sights->WidthShown() : 1.0f;
    return Vector3{hipPosition.x * across, hipPosition.y, hipPosition.z + Reach(weapon)};
}

Vector3 ViewModel::SightsPosition(const WeaponData& weapon) const {
    const float drop = GunModels::HoldOf(weapon.shape).sightHeight * weapon.modelSize.z;
    return {0, -drop, sightsDistance + Reach(weapon)};
}

void ViewModel::OnEnable() {
    ShooterEvents::Shot.Add(this, &ViewModel::OnShot);
}

void ViewModel::OnDisable() {
    ShooterEvents::Shot.Remove(this, &ViewModel::OnShot);
}

void ViewModel::OnShot(const ShotFired& shot) {
    if (shot.by != Fighter::Player) return;
    lastShotTime = Time::time;
    ++shots;
    ThrowCasing();
}

void ViewModel::Start() {
    if (!weapons) weapons = GetComponent<PlayerWeapons>();
    if (!sights) sights = GetComponent<Ironsights>();
    if (!motor) motor = GetComponent<PlayerMotor>();
    FindModels();
}

void ViewModel::FindModels() {
    held.clear();
    if (!weapons) return;
    for (const Ref<GameObject>& model : weapons->weaponModels) {
        HeldModel h;
        if (model) {
            Transform* t = model->transform;
            for (int i = 0; i < t->childCount(); ++i) {
                Transform* part = t->GetChild(i);
                if (GunModels::IsMagazine(part->gameObject->name))
                    h.magazines.push_back({part, part->localPosition});
            }
            if (Transform* arm = t->Find("LeftArm")) {
                h.leftArm = {arm, arm->localPosition};
                if (Transform* shell = arm->Find("Shell")) h.shell = shell->gameObject;
            }
        }
        held.push_back(std::move(h));
    }
}

void ViewModel::LateUpdate() {
    if (!weapons || !weaponRoot || weapons->weapons.empty()) return;
    const float dt = Time::deltaTime;
    const WeaponData& weapon = weapons->Current();
    const float aim = sights ? sights->AimBlend() : 0.0f;
    int visibleSlot = weapons->CurrentSlot();
    const Pose pose = Kick() + Sway(dt) + Walk(dt) + Switch(visibleSlot) + Reload();
    weaponRoot->localPosition =
        Vector3::Lerp(HipPosition(weapon), SightsPosition(weapon), aim) + pose.offset;
    weaponRoot->localRotation = Quaternion::Euler(pose.angles);
    ShowModels(visibleSlot);
}

ViewModel::Pose ViewModel::Kick() {
    const float since = Time::time - lastShotTime;
    const WeaponData& weapon = weapons->Current();
    const float recovery = RecoverySeconds(weapon);
    if (since < 0 || since >= recovery) return {};
    // At once, then a quick return that settles softly.
    const float left = 1 - since / recovery;
    const float envelope = left * left * left;
    // Braced in the sights, the gun kicks less.
    const float aimed = sights && sights->IsAiming() ? 0.5f : 1.0f;
    const float strength = weapon.recoil * aimed;
    // The gun rolls a little, one way then the other, so a burst does not look printed.
    const float roll = (shots % 2 == 0 ? 1.0f : -1.0f) * 0.6f * strength;
    const Pose peak{{0, 0.003f * strength, -std::min(0.012f * strength, 0.07f)},
                    {-std::min(2.5f * strength, 14.0f), 0, roll}};
    return peak * envelope;
}

ViewModel::Pose ViewModel::Sway(float dt) {
    const Transform* eye = weaponRoot->parent();
    // Paused, the gun holds where the sway left it.
    if (eye && dt > 0) {
        const Quaternion view = eye->rotation();
        Vector3 turn; // degrees this frame: x up, y right
        if (viewKnown) {
            const Vector3 f = Quaternion::Inverse(viewBefore) * (view * Vector3::forward());
            turn = {std::asin(Mathf::Clamp(f.y, -1.0f, 1.0f)) * Mathf::Rad2Deg,
                    std::atan2(f.x, f.z) * Mathf::Rad2Deg, 0};
            // A jump of the view (a new start point) is no turn of the player's.
            if (std::fabs(turn.x) > 25 || std::fabs(turn.y) > 25) turn = {};
        }
        viewBefore = view;
        viewKnown = true;
        // The gun lags: a turn right leaves its muzzle to the left, a look up leaves it low.
        constexpr float LagPerDegreePerSecond = 0.012f, MostLag = 6.0f;
        const float up = std::clamp(turn.x / dt * LagPerDegreePerSecond, -MostLag, MostLag);
        const float right = std::clamp(-turn.y / dt * LagPerDegreePerSecond, -MostLag, MostLag);
        swayAngles.x = Ease(swayAngles.x, up, 14, dt);
        swayAngles.y = Ease(swayAngles.y, right, 14, dt);
    }
    return {{swayAngles.y * 0.002f, -swayAngles.x * 0.002f, 0}, swayAngles};
}

ViewModel::Pose ViewModel::Walk(float dt) {
    if (!motor) return {};
    // Paused, the gun holds where the walk left it.
    if (dt > 0) {
        const float speed = motor->Speed();
        const float walk = std::max(0.01f, motor->walkSpeed);
        const bool aimed = sights && sights->IsAiming();
        const float target =
            motor->IsGrounded() ? std::min(speed / walk, 1.6f) * (aimed ? 0.25f : 1.0f) : 0.0f;
        walkWeight = Ease(walkWeight, target, 10, dt);
        walkPhase = std::fmod(walkPhase + speed * dt / strideMetres * 2 * Mathf::PI, 2 * Mathf::PI);
        const bool sprinting = motor->IsSprinting() && !weapons->IsReloading();
        sprintWeight = Ease(sprintWeight, sprinting ? 1.0f : 0.0f, 9, dt);
    }
    const float side = std::sin(walkPhase);
    // Two dips a stride, one per footfall.
    const float dip = (1 - std::cos(2 * walkPhase)) * 0.5f;
    const Pose bob{{side * 0.011f, -dip * 0.014f, 0}, {dip * 0.8f, 0, side * 1.2f}};
    // Muzzle down and across the body, out of the way of the run.
    const Pose sprint{{-0.05f, -0.05f, -0.04f}, {16, -32, 14}};
    return bob * walkWeight + sprint * Smooth(sprintWeight);
}

ViewModel::Pose ViewModel::Switch(int& visibleSlot) {
    const int slot = weapons->CurrentSlot();
    const float length = std::max(0.05f, weapons->drawSeconds);
    if (slot != shownSlot) {
        // The first weapon of a level is only raised; a swap lowers the one before it first.
        const bool first = shownSlot < 0;
        fromSlot = first ? slot : shownSlot;
        switchStart = Time::time - (first ? length * 0.5f : 0.0f);
        shownSlot = slot;
    }
    const float t = (Time::time - switchStart) / length;
    if (t >= 1 || t < 0) return {};
    float lowered;
    if (t < 0.5f) {
        visibleSlot = fromSlot;
        lowered = Smooth(t * 2);
    } else {
        lowered = 1 - Smooth(t * 2 - 1);
    }
    const Pose down{{0.02f, -0.3f, -0.12f}, {40, 0, -12}};
    return down * lowered;
}

ViewModel::Pose ViewModel::Reload() {
    const float progress = weapons->ReloadProgress();
    // Every model, so one put away in the middle of a reload has its magazine back.
    for (std::size_t i = 0; i < held.size(); ++i) {
        HeldModel& h = held[i];
        const float p = static_cast<int>(i) == weapons->CurrentSlot() ? progress : -1.0f;
        const Vector3 drop{0, -0.16f * MagazineOut(p), 0};
        // Out of sight below, a fresh one takes its place.
        const bool away = p >= Out && p < AwayUntil;
        for (Moving& m : h.magazines) {
            if (!m.part) continue;
            m.part->localPosition = m.home + drop;
            if (m.part->gameObject->activeSelf() == away) m.part->gameObject->SetActive(!away);
        }
        if (h.leftArm.part) {
            // The hand goes down for the fresh magazine and brings it up; with no magazine it
            // fetches a shell for the loading port under the receiver.
            const float length = i < weapons->weapons.size() ? weapons->weapons[i].modelSize.z : 0;
            const Vector3 toPort =
                h.magazines.empty() ? Vector3{0, 0, -0.3f * length * MagazineOut(p)} : Vector3{};
            h.leftArm.part->localPosition = h.leftArm.home + drop + toPort;
        }
        const bool shell = p >= Out && p < In;
        if (h.shell && h.shell->activeSelf() != shell) h.shell->SetActive(shell);
    }
    if (progress < 0) return {};
    // The gun comes up and rolls its magazine well towards the middle of the view for the
    // swap, and goes back.
    constexpr float Chamber = ReloadStepShare(ReloadStep::Chamber);
    const float tilt = Smooth(progress / 0.15f) * Smooth((1 - progress) / (1 - Chamber));
    const Pose shown{{-0.06f, 0.05f, -0.05f}, {-12, -10, -32}};
    return shown * tilt;
}

void ViewModel::ShowModels(int visibleSlot) {
    const bool scoped = sights && sights->InScope();
    for (std::size_t i = 0; i < weapons->weaponModels.size(); ++i) {
        GameObject* model = weapons->weaponModels[i].get();
        const bool show = static_cast<int>(i) == visibleSlot && !scoped;
        if (model && model->activeSelf() != show) model->SetActive(show);
    }
    // Nor its flash: the scope's picture stands where the muzzle would be.
    if (scoped && weapons->muzzleFlash) weapons->muzzleFlash->SetEnabled(false);
}

void ViewModel::ThrowCasing() {
    const auto slot = static_cast<std::size_t>(weapons->CurrentSlot());
    if (!casings || slot >= weapons->weaponModels.size() || !weapons->weaponModels[slot]) return;
    // A case thrown from the model put away for the scope would fly across its lens.
    if (sights && sights->InScope()) return;
    const WeaponData& weapon = weapons->Current();
    const Transform* model = weapons->weaponModels[slot]->transform;
    // The ejection port: the right side of the receiver, a little ahead of the grip.
    const Vector3 port = model->TransformPoint(
        {weapon.modelSize.x * 0.5f, weapon.modelSize.y * 0.25f, -0.05f * weapon.modelSize.z});
    casings->Eject(port, model->right(), model->up(), transform->position().y,
                   weapon.shape == GunShape::Shotgun ? GunModels::ShellRed : Brass);
}
