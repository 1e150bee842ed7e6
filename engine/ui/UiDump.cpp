/*
 * Writes interface objects as indented text, parents before their children. Both entry points run
 * the layout first, because the rectangles are read during the walk and would otherwise show where
 * things were before. Each object's line collects a description from its components, and the
 * recursion then goes down through the children into the same output string.
 */
#include "engine/ui/UiDump.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DirectionPad.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Prints two decimals, then cuts trailing zeros and a bare point: 12.5 goes from 12.50 to 12.5,
// and 100 from 100.00 to 100. The printed point stops the trimming, so the zeros of the whole part
// survive.
std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", std::round(v * 100.0f) / 100.0f);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A small negative such as -0.004 rounds to negative zero; dropping the sign keeps it from
    // showing up as a difference between two dumps.
    return s == "-0" ? "0" : s;
}

std::string Vector(std::initializer_list<float> values) {
    std::string s = "(";
    // A size of 1 means that only the opening bracket is there, so the first value gets no comma.
    for (float v : values) s += (s.size() > 1 ? ", " : "") + Number(v);
    return s + ")";
}

std::string Colour(const glm::vec4& c) {
    // Exact opaque white is left out to keep the lines short; a colour that differs from it at all
    // is printed, alpha included.
    return c == glm::vec4(1.0f) ? "" : " color=" + Vector({c.r, c.g, c.b, c.a});
}

// The casts are tried in order and the first match decides the text. A type that matches none
// gives an empty string, which Dump leaves out of the line.
std::string Describe(const Component& c, World& world) {
    std::string d;
    if (const auto* canvas = dynamic_cast<const Canvas*>(&c)) {
        d = "canvas";
        // The scale is worked out for the current screen size, so a dump of the same tree can
        // change with the screen.
        if (canvas->IsRoot()) d += " scale=" + Number(canvas->ScaleFor(world.Service<UiService>().screenSize()));
        if (canvas->sortingOrder != 0 || canvas->overrideSorting) d += " order=" + std::to_string(canvas->sortingOrder);
    } else if (const auto* image = dynamic_cast<const Image*>(&c)) {
        d = "image";
        if (!image->sprite.empty()) d += " \"" + image->sprite + "\"";
        d += Colour(image->color);
        if (image->type == ImageType::Filled) {
            static const char* methods[] = {"horizontal", "vertical", "radial"};
            // The enum's number indexes the table above, so the names must keep the enum's order
            // and a new fill method needs an entry.
            d += std::string(" fill=") + methods[static_cast<int>(image->fillMethod)] + " " + Number(image->fillAmount());
        }
        if (!image->raycastTarget) d += " no-raycast";
    } else if (const auto* view = dynamic_cast<const CameraImage*>(&c)) {
        const Camera* camera = view->camera.Get();
        d = "camera view " + (camera ? "\"" + camera->gameObject().name() + "\"" : std::string("none")) + Colour(view->color);
        // Tells a camera that is assigned but not drawing apart from no camera at all, which
        // prints as none.
        if (camera && !view->DrawingCamera()) d += " (camera off)";
        if (!view->raycastTarget) d += " no-raycast";
    } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
        d = "text \"" + text->text + "\" size=" + std::to_string(text->fontSize) + " " +
            std::string(EnumNames<TextAlignment>::Names()[static_cast<std::size_t>(text->alignment)]) + Colour(text->color);
    } else if (const auto* button = dynamic_cast<const Button*>(&c)) {
        d = button->interactable ? "button interactable" : "button not interactable";
    } else if (const auto* slider = dynamic_cast<const Slider*>(&c)) {
        d = "slider value=" + Number(slider->value()) + " range=[" + Number(slider->minValue()) + ", " +
            Number(slider->maxValue()) + "]" + (slider->wholeNumbers() ? " whole" : "") +
            (slider->interactable ? "" : " not interactable");
    } else if (const auto* scroll = dynamic_cast<const ScrollRect*>(&c)) {
        glm::vec2 p = scroll->normalizedPosition();
        d = "scroll position=" + Vector({p.x, p.y});
    } else if (dynamic_cast<const RectMask*>(&c)) {
        d = "mask";
    } else if (const auto* stick = dynamic_cast<const OnScreenStick*>(&c)) {
        d = "stick range=" + Number(stick->movementRange) + (stick->draggable ? " draggable" : "");
    } else if (dynamic_cast<const DirectionPad*>(&c)) {
        d = "direction pad";
    } else if (const auto* line = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(&c)) {
        // Only HorizontalLayoutGroup prints as a row; another type derived from the shared base
        // would print as a column.
        d = std::string(dynamic_cast<const HorizontalLayoutGroup*>(line) ? "row" : "column") + " layout spacing=" + Number(line->spacing);
    } else if (const auto* grid = dynamic_cast<const GridLayoutGroup*>(&c)) {
        // The cell counts come from the children the group lays out now, not from a stored number.
        glm::ivec2 cells = grid->FilledCells(static_cast<int>(grid->LaidOutChildren().size()));
        d = "grid layout cell=" + Vector({grid->cellSize.x, grid->cellSize.y}) + " cells=" + std::to_string(cells.x) + "x" +
            std::to_string(cells.y);
    } else if (const auto* fitter = dynamic_cast<const ContentSizeFitter*>(&c)) {
        d = "fit";
        if (fitter->horizontalFit == FitMode::PreferredSize) d += " width";
        if (fitter->verticalFit == FitMode::PreferredSize) d += " height";
    } else {
        return "";
    }
    // The prefix marks a component that is switched off; an object inactive in the hierarchy is
    // marked by Dump instead.
    return c.enabled() ? d : "disabled " + d;
}

void Dump(const GameObject& object, int depth, std::string& out) {
    // Two spaces for each level, so depth 3 starts at the seventh character.
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + object.name();
    if (!object.activeInHierarchy()) out += " (hidden)";
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        Rect r = rt->WorldRect();
        out += " rect=" + Vector({r.x, r.y, r.width, r.height});
    }
    for (auto& c : object.components())
        if (std::string d = Describe(*c, object.world()); !d.empty()) out += " | " + d;
    out += "\n";
    // Inactive children are walked as well, so hidden parts of the tree stay in the dump.
    for (const GameObject* child : object.children()) Dump(*child, depth + 1, out);
}

} // namespace

std::string DumpUiTree(const GameObject& root) {
    // As drawn: a list shown since the last drawn frame is where its group puts it.
    LayoutService::Of(root.world()).LayOut();
    std::string out;
    Dump(root, 0, out);
    return out;
}

std::string DumpUi(World& world) {
    LayoutService::Of(world).LayOut();
    std::string out;
    world.ForEachLive([&](GameObject& o) {
        // A nested canvas is left to the recursion from its root; starting at it here too would
        // print it twice.
        if (const Canvas* c = o.GetComponent<Canvas>(); c && c->IsRoot()) Dump(o, 0, out);
        // False keeps the walk going to the next object.
        return false;
    });
    return out;
}

} // namespace engine
