/*
 * Ties the interface components to the names that scenes and templates use for them. Each
 * RegisterComponent call pairs a type name with a class, and its chained Field calls pair a
 * content key with a pointer to the member that holds the value. The key strings are therefore a
 * format shared with content: renaming a member is free, while renaming a key cuts off content
 * already written with it. Registration ends by hooking up the input script actions.
 */
#include "engine/ui/UiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DirectionPad.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiService.h"

namespace engine {

namespace {
// Shared by the row and column groups, whose settings all live in their base classes. T appears in
// no parameter, so callers must name it explicitly.
template <class T>
void RegisterLine(const char* name) {
    RegisterComponent<T>(name)
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("controlChildWidth", &HorizontalOrVerticalLayoutGroup::controlChildWidth)
        .Field("controlChildHeight", &HorizontalOrVerticalLayoutGroup::controlChildHeight);
}
} // namespace

void RegisterUiTypes() {
    // Keys need not match the members: "anchoredPosition" fills anchored_. Field gets the data
    // member itself, not an accessor.
    RegisterComponent<RectTransform>("engine.RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchored_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);

    // CollectUiNodes reads sortingOrder only for a root canvas or one with overrideSorting set;
    // any other nested canvas is drawn inside the layer around it, whatever its order.
    RegisterComponent<Canvas>("engine.Canvas")
        .Field("scaleMode", &Canvas::scaleMode)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);

    // The color and raycastTarget members belong to Graphic, yet each graphic component lists them
    // again in its own chain. A new Graphic setting meant for content has to be added to Image,
    // Text and CameraImage alike.
    RegisterComponent<Image>("engine.Image")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type) // "type" names the component
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount_);

    RegisterComponent<Text>("engine.Text")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment);

    RegisterComponent<CameraImage>("engine.CameraImage")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("camera", &CameraImage::camera);

    // Has no fields: the tree walk asks only whether the mask is present and enabled, and takes
    // the clipping area from the RectTransform on the same object.
    RegisterComponent<RectMask>("engine.RectMask");

    // The "onClick" key fills onClickBindings, the member for handlers described in content; the
    // slider's "onValueChanged" below follows the same pattern.
    RegisterComponent<Button>("engine.Button")
        .Field("interactable", &Selectable::interactable)
        .Field("onClick", &Button::onClickBindings);

    RegisterComponent<Slider>("engine.Slider")
        .Field("interactable", &Selectable::interactable)
        .Field("minValue", &Slider::min_)
        .Field("maxValue", &Slider::max_)
        .Field("wholeNumbers", &Slider::whole_)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChangedBindings)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);

    RegisterComponent<ScrollRect>("engine.ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical);

    RegisterComponent<OnScreenStick>("engine.OnScreenStick")
        .Field("stick", &OnScreenControl::stick)
        .Field("movementRange", &OnScreenStick::movementRange)
        .Field("knob", &OnScreenStick::knob)
        .Field("draggable", &OnScreenStick::draggable);

    // Shares the "stick" member with OnScreenStick through OnScreenControl, but has a dead zone in
    // place of a movement range and knob.
    RegisterComponent<DirectionPad>("engine.DirectionPad")
        .Field("stick", &OnScreenControl::stick)
        .Field("deadZone", &DirectionPad::deadZone);

    RegisterLine<HorizontalLayoutGroup>("engine.HorizontalLayoutGroup");
    RegisterLine<VerticalLayoutGroup>("engine.VerticalLayoutGroup");
    // Cannot go through RegisterLine: its "spacing" is a member of GridLayoutGroup itself, and it
    // has no child size switches. Only padding and childAlignment come from the common LayoutGroup
    // base.
    RegisterComponent<GridLayoutGroup>("engine.GridLayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    RegisterComponent<ContentSizeFitter>("engine.ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);

    // A static call, so it needs no world or UiService instance to exist yet.
    UiService::InstallScriptActions();
}

} // namespace engine
