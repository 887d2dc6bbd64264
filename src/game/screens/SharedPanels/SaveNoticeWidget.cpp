/*
 * Polls the save problem every frame and mirrors it in the notice strip, writing text or
 * visibility only when they differ; an empty problem hides the strip.
 */
#include "game/screens/SharedPanels/SaveNoticeWidget.hpp"

#include "engine/core/Persistent.hpp"
#include "engine/platform/PlayerPrefs.hpp"

void SaveNoticeWidget::Awake() {
    KeepFirstAcrossLoads(Instance, this);
}

void SaveNoticeWidget::Update() {
    const std::string problem = PlayerPrefs::SaveProblem();
    if (noticeText && noticeText->text != problem) noticeText->text = problem;
    if (SaveNoticeRoot && SaveNoticeRoot->activeSelf() == problem.empty())
        SaveNoticeRoot->SetActive(!problem.empty());
}
