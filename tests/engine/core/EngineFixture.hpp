#pragma once
// What the core tests share: a clean engine per test and a journal of moments.
#include "engine/core/EngineCore.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Journal = std::vector<std::string>;

// Every moment a Recorder saw, as "Label:Moment", in the order they ran.
inline Journal journal;

// Takes the journal's lines and forgets them, so each step of a test checks only its own.
inline Journal TakeJournal() {
    Journal out;
    out.swap(journal);
    return out;
}

// Writes its moments to the journal under its label (its object's name unless given one).
class Recorder : public Behaviour {
  public:
    Recorder() = default;
    explicit Recorder(std::string label_) : label(std::move(label_)) {}

    std::string label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  protected:
    void Note(const std::string& moment) {
        journal.push_back((label.empty() ? gameObject->name : label) + ":" + moment);
    }
};

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        journal.clear();
        baseObjects = LiveObjectCount();
        baseSubscriptions = LiveSubscriptionCount();
    }
    void TearDown() override {
        Engine::Reset();
        EXPECT_EQ(LiveObjectCount(), baseObjects) << "objects outlived Engine::Reset";
        EXPECT_EQ(LiveSubscriptionCount(), baseSubscriptions)
            << "subscriptions outlived their owners";
        journal.clear();
    }
    static void Frame() { Engine::Step(1.0f / 60); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }

    std::size_t baseObjects = 0;
    std::size_t baseSubscriptions = 0;
};
