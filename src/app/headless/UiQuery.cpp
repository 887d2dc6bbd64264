/*
 * Reads the live scene for the script commands by two separate walks. One descends the world's
 * roots by transform and feeds the button lists; the other goes through the canvases in drawing
 * order and feeds the visible texts and the dump. Nothing is kept between calls, so each answer
 * shows the scene at that moment, and the raw pointers handed out are good only while their
 * objects live.
 */
#include "app/headless/UiQuery.hpp"

#include "app/headless/ScriptFormat.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasWalker.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace {
// An inactive object ends the descent, so its whole subtree is left out without a look at the
// children.
void CollectActive(GameObject* go, std::vector<GameObject*>& out) {
    if (!go->activeInHierarchy()) return;
    out.push_back(go);
    for (int i = 0; i < go->transform->childCount(); ++i)
        CollectActive(go->transform->GetChild(i)->gameObject, out);
}

template <class Visit> void ForEachCanvasNode(Visit visit) {
    for (Canvas* canvas : Canvas::AllInDrawOrder())
        WalkWidgetTree(RectTransform::On(canvas->gameObject), visit);
}

std::string OneLine(std::string text) {
    // The step of 2 passes the backslash and the n just written: in "A", newline, "B" the break at
    // 1 becomes two characters and the search goes on at 3.
    for (std::size_t i = 0; (i = text.find('\n', i)) != std::string::npos; i += 2)
        text.replace(i, 1, "\\n");
    return text;
}

// The first active label on the button or under it.
std::string LabelOf(const Button& button) {
    const Text* label = button.GetComponentInChildren<Text>();
    return label ? UiQuery::ShownText(*label) : std::string();
}

// The first match wins, controls before graphics, so a button drawn with an image is listed as a
// Button. A control that is switched off falls through to the graphic, and an empty result keeps
// the object out of the dump.
std::string Describe(const GameObject& go, const Graphic* graphic) {
    if (auto* button = go.GetComponent<Button>(); button && button->isActiveAndEnabled())
        return std::string("Button\t") + OneLine(LabelOf(*button)) +
               (button->IsInteractable() ? "" : " [disabled]");
    if (auto* slider = go.GetComponent<Slider>(); slider && slider->isActiveAndEnabled())
        return "Slider\t" + FormatNumber(slider->value());
    if (auto* scroll = go.GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
        return "ScrollRect\t" + FormatNumber(scroll->verticalNormalizedPosition());
    if (auto* text = dynamic_cast<const Text*>(graphic))
        return "Text\t" + OneLine(UiQuery::ShownText(*text));
    if (auto* image = dynamic_cast<const Image*>(graphic)) {
        std::string value = image->spritePath;
        if (image->type == Image::Type::Filled)
            value += " fill=" + FormatNumber(image->fillAmount());
        return "Image\t" + value;
    }
    if (auto* raw = dynamic_cast<const RawImage*>(graphic))
        return "RawImage\t" + raw->texturePath.str();
    return "";
}
} // namespace

namespace UiQuery {
std::string PathOf(const GameObject& go) {
    std::string path = go.name;
    for (Transform* t = go.transform->parent(); t; t = t->parent())
        path = t->gameObject->name + "/" + path;
    return path;
}

bool PathMatches(const std::string& path, const std::string& nameOrSuffix) {
    if (path == nameOrSuffix) return true;
    // The strict size check comes first: it keeps the unsigned subtractions from wrapping and
    // leaves room for the slash. "Menu/Play" matches "Play" because 9 - 4 = 5 and index 4 is '/';
    // "Menu/AutoPlay" does not, as index 8 is 'o'.
    return path.size() > nameOrSuffix.size() &&
           path.compare(path.size() - nameOrSuffix.size(), nameOrSuffix.size(), nameOrSuffix) ==
               0 &&
           path[path.size() - nameOrSuffix.size() - 1] == '/';
}

std::string ShownText(const Text& text) {
    std::string shown;
    for (const TextRun& run : text.Runs())
        shown += run.text;
    return shown;
}

std::vector<GameObject*> ActiveObjects() {
    std::vector<GameObject*> out;
    World::Get().ForEachRoot([&](GameObject* root) { CollectActive(root, out); });
    return out;
}

// False gives only the disabled buttons, not all of them.
std::vector<Button*> Buttons(bool interactable) {
    std::vector<Button*> out;
    for (GameObject* go : ActiveObjects())
        for (Button* b : go->GetComponents<Button>())
            if (b->isActiveAndEnabled() && b->IsInteractable() == interactable) out.push_back(b);
    return out;
}

// Looks at every live label, where the dump prints just one, and compares letter case too.
bool ShowsText(const Button& button, const std::string& text) {
    for (const Text* label : button.GetComponentsInChildren<Text>())
        if (label->isActiveAndEnabled() && ShownText(*label) == text) return true;
    return false;
}

std::vector<const Text*> VisibleTexts() {
    std::vector<const Text*> out;
    ForEachCanvasNode([&](const UINode& node) {
        if (auto* text = dynamic_cast<const Text*>(node.rectTransform->graphic()))
            out.push_back(text);
    });
    return out;
}

std::vector<std::string> Dump() {
    std::vector<std::string> lines;
    ForEachCanvasNode([&](const UINode& node) {
        std::string what = Describe(*node.gameObject, node.rectTransform->graphic());
        if (!what.empty()) lines.push_back(PathOf(*node.gameObject) + "\t" + what);
    });
    return lines;
}
} // namespace UiQuery
