/*
 * Checks that the enemy's visible figure moves as it should while the hit boxes beneath it stay
 * where the rules need them. Some tests place a live enemy, step the engine and read the joints
 * its animator has turned. Others skip the engine's steps and send a PoseInput through
 * FigurePoses::At and Apply, or compare the poses alone. Pitches are signed degrees, negative
 * being backward or up. The tests that pause set Time::timeScale back to 1 at their end.
 */
#include "ShooterFixture.hpp"

#include "engine/physics/Physics.hpp"
#include "kit/shooter/EnemyAnimator.hpp"
#include "kit/shooter/FallingBody.hpp"
#include "kit/shooter/FigurePose.hpp"
#include "kit/shooter/HitBox.hpp"

namespace {
// The first object of that name anywhere under root.
Transform* FindDeep(Transform* root, std::string_view name) {
    // Depth first, a parent before its children, so of several parts with one name the first along
    // the earliest branch is returned.
    if (root->gameObject->name == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (Transform* found = FindDeep(root->GetChild(i), name)) return found;
    return nullptr;
}

struct EnemyFigureTest : ShooterFixture {
    static EnemyAnimator* AnimatorOf(GameObject* npc) { return npc->GetComponent<EnemyAnimator>(); }
    // Degrees the joint is pitched: positive forward or down.
    static float Pitch(const Ref<Transform>& joint) {
        // The signed form lets opposite swings compare as x and -x: 350 becomes -10, while 20
        // stays 20.
        const float x = joint->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
};

// The name becomes the test's suffix, height is where the level ray starts above the ground, and
// head says which kind of box it has to meet.
struct RayCase {
    const char* name;
    float height;
    bool head;
};
class HitBoxesUnderTheFigure : public EnemyFigureTest,
                               public ::testing::WithParamInterface<RayCase> {};
} // namespace

TEST_P(HitBoxesUnderTheFigure, ARayMeetsTheHitBoxThatCountsWhateverTheFigureDoes) {
    const RayCase& c = GetParam();
    GameObject* npc = PlaceEnemy({0, 0, 5}, 180);
    Engine::Step(1.0f / 60);
    // Mid-flinch, the figure's head is thrown back; the box the rules count by is not.
    npc->GetComponent<CharacterDamage>()->ApplyDamage(1, true, {0, 1.6f, 0});
    StepSeconds(0.1f);
    auto hit = Physics::Raycast({0, c.height, 0}, Vector3::forward(), 20, {});
    ASSERT_TRUE(hit);
    auto* box = hit->collider->gameObject->GetComponent<HitBox>();
    ASSERT_NE(box, nullptr) << "the ray met " << hit->collider->gameObject->name;
    EXPECT_EQ(box->head, c.head);
    // The box's front face lies half its depth before the enemy's z of 5: 4.83 for the head, 4.82
    // for the body. The tolerance of 1 mm leaves no room for a box that leans with the flinch.
    EXPECT_NEAR(hit->point.z, 5 - (c.head ? 0.17f : 0.18f), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HitBoxesUnderTheFigure,
                         ::testing::Values(RayCase{"head", 1.6f, true},
                                           RayCase{"chest", 1.1f, false},
                                           RayCase{"legs", 0.4f, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EnemyFigureTest, TheFigureHasHeadLimbsAndARifleButNoColliders) {
    GameObject* npc = MakeEnemyTemplate({});
    Transform* figure = npc->transform->Find("Figure");
    ASSERT_NE(figure, nullptr);
    for (const char* part : {"Face", "Torso", "Thigh", "Shin", "UpperArm", "Forearm", "Barrel"})
        EXPECT_NE(FindDeep(figure, part), nullptr) << part;
    // A collider on the figure could stop a ray before it reaches the hit box that decides the
    // damage.
    EXPECT_TRUE(figure->gameObject->GetComponentsInChildren<Collider>(true).empty());
    // The hit box itself must not be drawn, or it would show over the figure.
    EXPECT_EQ(npc->transform->Find("Body")->gameObject->GetComponent<BoxRenderer>(), nullptr);
    // The rifle's muzzle flash is the one the behaviour shows.
    EXPECT_TRUE(npc->GetComponent<EnemyAI>()->muzzleFlash->transform->IsChildOf(figure));
    EXPECT_NE(npc->GetComponent<BlobShadow>(), nullptr);
}

TEST_F(EnemyFigureTest, LegsSwingInTurnWhileTheRootMovesAndSettleWhenItStops) {
    GameObject* npc = PlaceEnemy({0, 0, 20}, 0);
    EnemyAnimator* animator = AnimatorOf(npc);
    Engine::Step(1.0f / 60);
    float widest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // The test moves the root itself, 2 m/s in steps of a sixtieth, so the stride has to
        // follow from the root's motion and not from a walk the behaviour ordered.
        npc->transform->SetPosition(npc->transform->position() + Vector3{0, 0, 2.0f / 60});
        Engine::Step(1.0f / 60);
        const float left = Pitch(animator->joints.leftHip);
        const float right = Pitch(animator->joints.rightHip);
        EXPECT_NEAR(left, -right, 0.01f);
        // The peak over the whole second is kept, since at a given frame the legs may just be
        // passing each other.
        widest = std::max(widest, std::abs(left));
    }
    EXPECT_GT(animator->WalkAmount(), 0.8f);
    EXPECT_GT(widest, 15.0f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(animator->WalkAmount(), 0);
    EXPECT_NEAR(Pitch(animator->joints.leftHip), 0, 0.01f);
}

TEST_F(EnemyFigureTest, TheRifleComesUpWhenTheFightStartsAndStandsStillWhilePaused) {
    MakeArena();
    GameObject* npc = PlaceEnemy({0, 0, 10}, 180);
    EnemyAnimator* animator = AnimatorOf(npc);
    Engine::Step(1.0f / 60);
    // Positive pitch points the muzzle down.
    EXPECT_GT(Pitch(animator->joints.rifle), 20.0f) << "lowered while idle";
    StepSeconds(0.5f);
    ASSERT_NE(npc->GetComponent<EnemyAI>()->CurrentState(), EnemyAI::State::Idle);
    EXPECT_FLOAT_EQ(animator->Aim(), 1);
    EXPECT_LT(std::abs(Pitch(animator->joints.rifle)), 10.0f) << "levelled at the player";
    Time::timeScale = 0;
    // Read after the pause begins and before the hit. The hit would normally start a flinch that
    // bends the spine, so an exact match shows the animator holds still at time scale zero.
    const Quaternion still = animator->joints.spine->localRotation;
    npc->GetComponent<CharacterDamage>()->ApplyDamage(1, false, {0, 1.6f, 0});
    StepSeconds(0.1f);
    EXPECT_EQ(animator->joints.spine->localRotation, still);
    Time::timeScale = 1;
}

TEST_F(EnemyFigureTest, AHeadshotSnapsTheHeadBackFarMoreThanABodyHit) {
    float headThrow[2] = {};
    // The flag doubles as the index, 0 for the body hit and 1 for the headshot. It also picks the
    // side, because the first enemy is still standing when the second is placed.
    for (bool headshot : {false, true}) {
        GameObject* npc = PlaceEnemy({headshot ? 3.0f : -3.0f, 0, 20}, 0);
        Engine::Step(1.0f / 60);
        npc->GetComponent<CharacterDamage>()->ApplyDamage(1, headshot, {0, 1.6f, 0});
        Engine::Step(1.0f / 60);
        // Negated so that a throw backward counts as positive.
        headThrow[headshot] = -Pitch(AnimatorOf(npc)->joints.neck);
        StepSeconds(FigurePoses::FlinchSeconds);
        EXPECT_NEAR(Pitch(AnimatorOf(npc)->joints.neck), 0, 0.01f) << "the flinch is over";
    }
    EXPECT_GT(headThrow[1], 30.0f);
    EXPECT_GT(headThrow[1], headThrow[0] * 3);
    // The ratio above would also hold if a body hit did not move the head at all, so that case is
    // ruled out here.
    EXPECT_GT(headThrow[0], 0.0f);
}

// Behind low cover the behaviour lowers the head hit box at once: the figure's head must come
// down as far, or the player aims at a head that is not there.
TEST_F(EnemyFigureTest, ACrouchedFigureLowersItsHeadAsFarAsTheHeadHitBoxAndKeepsItsFeetDown) {
    // The engine is never stepped here, so the joints hold just the poses applied below and the
    // two head heights can be compared directly.
    GameObject* npc = MakeEnemyTemplate({});
    npc->SetActive(true);
    Transform* face = FindDeep(npc->transform, "Face");
    Transform* boot = FindDeep(npc->transform, "Boot");
    ASSERT_NE(face, nullptr);
    ASSERT_NE(boot, nullptr);
    const FigureJoints& joints = AnimatorOf(npc)->joints;
    PoseInput standing;
    FigurePoses::Apply(FigurePoses::At(standing), joints);
    const float headStanding = face->position().y;
    PoseInput down;
    down.crouch = 1;
    down.aim = 1;
    FigurePoses::Apply(FigurePoses::At(down), joints);
    EXPECT_NEAR(headStanding - face->position().y, EnemyFigures::CrouchDrop, 0.08f);
    // Bending the hips and knees has to make up for the lowered body: a boot that sank with it
    // would end up far below the ground.
    EXPECT_NEAR(boot->position().y, 0.045f, 0.12f) << "the boots stay on the ground";
}

// The animator turns only the joints whose angles changed since the pose it applied last: the
// figure must end up exactly as one given the new pose afresh.
TEST_F(EnemyFigureTest, APoseAppliedOverTheLastOneLeavesTheFigureAsAFreshOneWould) {
    struct Case {
        const char* name;
        PoseInput from, to;
    };
    PoseInput standing, walking, walkingOn, crouched, shot, hitInHead;
    walking.walkAmount = 1;
    walking.walkPhase = 0.5f;
    // Copied so that only the phase differs, which tests a small change within one stride.
    walkingOn = walking;
    walkingOn.walkPhase = 1.7f;
    crouched.crouch = 1;
    crouched.aim = 1;
    shot.aim = 1;
    shot.sinceShot = 0.02f;
    hitInHead.sinceHit = 0.05f;
    hitInHead.hitInHead = true;
    const Case cases[] = {
        {"standing to walking", standing, walking},
        {"a step on", walking, walkingOn},
        {"walking to crouched", walking, crouched},
        {"crouched to a shot", crouched, shot},
        {"a shot to a headshot's flinch", shot, hitInHead},
        {"the flinch to standing", hitInHead, standing},
    };
    for (const Case& c : cases) {
        GameObject* over = MakeEnemyTemplate({});
        GameObject* fresh = MakeEnemyTemplate({});
        over->SetActive(true);
        fresh->SetActive(true);
        const FigurePose from = FigurePoses::At(c.from), to = FigurePoses::At(c.to);
        FigurePoses::Apply(from, AnimatorOf(over)->joints);
        // Passing the last pose allows joints with equal angles to be skipped. That only works if
        // from is what the joints really hold, which the line before ensures.
        FigurePoses::Apply(to, AnimatorOf(over)->joints, &from);
        FigurePoses::Apply(to, AnimatorOf(fresh)->joints);
        const FigureJoints& a = AnimatorOf(over)->joints;
        const FigureJoints& b = AnimatorOf(fresh)->joints;
        // Each joint is paired with its counterpart on the other figure. A joint added to
        // FigureJoints needs a pair here, or a stale angle on it would go unnoticed.
        const std::pair<const Ref<Transform>*, const Ref<Transform>*> pairs[] = {
            {&a.hips, &b.hips},
            {&a.spine, &b.spine},
            {&a.neck, &b.neck},
            {&a.leftHip, &b.leftHip},
            {&a.rightHip, &b.rightHip},
            {&a.leftKnee, &b.leftKnee},
            {&a.rightKnee, &b.rightKnee},
            {&a.leftShoulder, &b.leftShoulder},
            {&a.rightShoulder, &b.rightShoulder},
            {&a.leftElbow, &b.leftElbow},
            {&a.rightElbow, &b.rightElbow},
            {&a.rifle, &b.rifle},
        };
        for (const auto& [mine, theirs] : pairs) {
            ASSERT_TRUE(*mine && *theirs) << c.name;
            // Exact equality is meant: a joint turned by the difference, instead of set to its new
            // angle, could gather rounding and fail.
            EXPECT_EQ((*mine)->localRotation, (*theirs)->localRotation)
                << c.name << ": " << (*mine)->gameObject->name;
            EXPECT_EQ((*mine)->localPosition, (*theirs)->localPosition)
                << c.name << ": " << (*mine)->gameObject->name;
        }
        DestroyImmediate(over);
        DestroyImmediate(fresh);
    }
}

TEST(FigurePoses, AShotKicksTheMuzzleUpAndTheKickIsOverSoon) {
    const PoseInput rest;
    PoseInput fired;
    fired.sinceShot = 0;
    // A lower x lifts the muzzle, so the kick at the moment of the shot is more than 5 degrees
    // upward.
    EXPECT_LT(FigurePoses::At(fired).rifle.x, FigurePoses::At(rest).rifle.x - 5);
    // The end is inclusive: at exactly KickSeconds nothing of the kick may be left.
    fired.sinceShot = FigurePoses::KickSeconds;
    EXPECT_FLOAT_EQ(FigurePoses::At(fired).rifle.x, FigurePoses::At(rest).rifle.x);
}

// What lets the animator leave a figure alone must never hide a change of pose.
TEST(FigurePoses, TheSameSettledPoseIsTheSamePose) {
    PoseInput rest, walking, aimed, kicked, flinched, longAgo;
    walking.walkAmount = 0.6f;
    walking.walkPhase = 2.0f;
    aimed.aim = 0.5f;
    kicked.sinceShot = FigurePoses::KickSeconds / 2;
    flinched.sinceHit = FigurePoses::FlinchSeconds / 2;
    flinched.hitInHead = true;
    // One reaction sits exactly on its end and the other well past it. hitInHead stays set on
    // purpose, since it must stop mattering once the flinch is over.
    longAgo.sinceShot = FigurePoses::KickSeconds;
    longAgo.sinceHit = FigurePoses::FlinchSeconds * 3;
    longAgo.hitInHead = true;
    struct Case {
        const char* name;
        PoseInput a, b;
        bool same;
    };
    // The kick and the flinch are compared with themselves and still count as unsettled: while a
    // reaction plays, the figure has to go on being posed. A walk at an unchanged phase may be
    // left alone.
    for (const Case& c :
         {Case{"at rest", rest, rest, true}, Case{"reactions long over", rest, longAgo, true},
          Case{"walking on the spot", walking, walking, true}, Case{"a step", rest, walking, false},
          Case{"the rifle coming up", rest, aimed, false},
          Case{"a kick playing", kicked, kicked, false},
          Case{"a flinch playing", flinched, flinched, false}}) {
        EXPECT_EQ(FigurePoses::SameSettledPose(c.a, c.b), c.same) << c.name;
        if (c.same) {
            // Calling two inputs the same promises equal poses. The promise does not run the other
            // way, as the playing reactions show.
            EXPECT_TRUE(FigurePoses::At(c.a) == FigurePoses::At(c.b)) << c.name;
        }
    }
}

// Far from the player and out of the fight a figure is posed every few frames; near, or in
// a fight, or flinching, every frame.
TEST_F(EnemyFigureTest, AFarFigureOutOfTheFightIsPosedEveryFewFrames) {
    MakeArena();
    EnemyStyle sharpEyed;
    // The fighter stands about 30.6 m off, so its sight is set well beyond that to make it join
    // the fight from there.
    sharpEyed.difficulty.sightRange = 60;
    // Their backs to the player, strolling on; the fighter faces him from as far.
    GameObject* far = PlaceEnemy({-2, 0, 30}, 0);
    GameObject* near = PlaceEnemy({2, 0, 8}, 0);
    GameObject* fighter = PlaceEnemy({6, 0, 30}, 180, sharpEyed);
    StepSeconds(1);
    ASSERT_EQ(far->GetComponent<EnemyAI>()->CurrentState(), EnemyAI::State::Idle);
    ASSERT_NE(fighter->GetComponent<EnemyAI>()->CurrentState(), EnemyAI::State::Idle);
    const int farEvery = AnimatorOf(far)->farPoseFrames;
    // Counts the frames on which the left hip turned. A pushed enemy moves at 1 m/s, which keeps
    // its stride changing, so a frame without a turn is one on which it was not posed.
    auto posedFrames = [&](GameObject* npc, bool pushed, int frames) {
        int posed = 0;
        for (int f = 0; f < frames; ++f) {
            const Quaternion before = AnimatorOf(npc)->joints.leftHip->localRotation;
            if (pushed)
                npc->transform->SetPosition(npc->transform->position() + Vector3{0, 0, 1.0f / 60});
            Engine::Step(1.0f / 60);
            posed += AnimatorOf(npc)->joints.leftHip->localRotation != before;
        }
        return posed;
    };
    // A whole number of intervals makes the count exact wherever in its cycle the figure starts:
    // with an interval of 4, 48 frames give 12 poses.
    const int frames = 12 * farEvery;
    EXPECT_EQ(posedFrames(far, true, frames), frames / farEvery);
    EXPECT_EQ(posedFrames(near, true, frames), frames);
    EXPECT_EQ(posedFrames(fighter, false, frames), frames) << "walking at the player";
    // A hit's flinch shows in full, far off too.
    far->GetComponent<CharacterDamage>()->ApplyDamage(1, false, {0, 1.6f, 0});
    // The spine is watched this time, since it bends in a flinch even when the legs are at rest.
    // The flinch has to last the whole window, so a much longer pose interval or a shorter flinch
    // can upset the count.
    int flinchFrames = 0;
    for (int f = 0; f < farEvery * 3; ++f) {
        const Quaternion before = AnimatorOf(far)->joints.spine->localRotation;
        Engine::Step(1.0f / 60);
        flinchFrames += AnimatorOf(far)->joints.spine->localRotation != before;
    }
    EXPECT_EQ(flinchFrames, farEvery * 3);
}

TEST_F(EnemyFigureTest, ABodyTopplesBackwardThenFadesOutByItsEndEvenWhilePaused) {
    GameObject* body = Instantiate(MakeFallingBody({}), Vector3{0, 0, 5}, Quaternion::identity());
    body->SetActive(true);
    auto* fall = body->GetComponent<FallingBody>();
    fall->fadeEnd = 5;
    // Paused before the first step, so the whole fall and fade have to run on time that ignores
    // the time scale.
    Time::timeScale = 0;
    Engine::Step(1.0f / 60);
    const BoxRenderer* face =
        FindDeep(body->transform, "Face")->gameObject->GetComponent<BoxRenderer>();
    const float standingHead = face->transform->position().y;
    StepSeconds(fall->fallSeconds + 0.4f);
    // Lying on its back, the head behind where the feet stand, near the ground.
    EXPECT_LT(face->transform->position().y, 0.5f);
    // Unrotated, the body faces +z and falls toward -z: from feet at 5 the head has to land beyond
    // 3.8.
    EXPECT_LT(face->transform->position().z, 5 - 1.2f);
    EXPECT_GT(standingHead, 1.4f);
    EXPECT_FLOAT_EQ(face->color.a, 1);
    // Steps to the middle of the fade, less the age already reached. With a fade of 2 s and an age
    // of 1.5 that is 2.5 s more, ending at age 4, where half the opacity is left.
    StepSeconds(5 - fall->fadeSeconds / 2 - fall->Age());
    EXPECT_NEAR(face->color.a, 0.5f, 0.05f);
    // The shadow fades by the same share as the body, measured against a new shadow's default
    // strength.
    EXPECT_NEAR(fall->shadow->strength, BlobShadow().strength * 0.5f, 0.05f);
    // The rest of the fade and a little over, so that rounding in the steps cannot stop just short
    // of fadeEnd.
    StepSeconds(fall->fadeSeconds / 2 + 0.05f);
    EXPECT_FLOAT_EQ(face->color.a, 0);
    Time::timeScale = 1;
}
