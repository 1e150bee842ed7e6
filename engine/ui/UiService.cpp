/*
 * Turns pointer positions into events on interface and scene objects, and turns the interface into
 * a draw list. A press looks up its handlers once and stores them under the pointer's id; later
 * moves and the release go back to those. Objects named by a script are found, aimed at by their
 * centre and operated through the same press and release calls. Gather collects the canvas items
 * and then runs the OnGui handlers, whose scroll areas are kept so that the next press can be
 * tested against them before anything else.
 */
#include "engine/ui/UiService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputService.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/CameraImage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutService.h"
#include "engine/ui/PlayerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScenePointer.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

#include <cmath>

namespace engine {

namespace {

template <class H>
bool Hears(Component* c) {
    // The handler interfaces are not bases of Component, so only a run-time cast to the sibling
    // type can tell.
    return dynamic_cast<H*>(c) != nullptr;
}

// Any pointer interface at all.
struct AnyHandler {};
// Begin and end of a drag are not listed because a press picks its drag target by DragHandler
// alone.
template <>
bool Hears<AnyHandler>(Component* c) {
    return Hears<PointerDownHandler>(c) || Hears<PointerUpHandler>(c) || Hears<PointerClickHandler>(c) ||
           Hears<DragHandler>(c);
}

// Events bubble: the first object from the target up that has an enabled handler.
template <class H>
GameObject* FindHandler(GameObject* object) {
    for (; object; object = object->parent()) {
        if (!object->activeInHierarchy()) continue;
        // The object is returned rather than the component, so that Send can reach all its
        // handlers of that type.
        for (auto& c : object->components())
            if (c->isActiveAndEnabled() && Hears<H>(c.get())) return object;
    }
    return nullptr;
}

// Every enabled handler of the object hears the event, each call guarded.
template <class H, class F>
void Send(GameObject* object, const char* hook, F&& call) {
    if (!object || !object->activeInHierarchy()) return;
    // Handlers are gathered before the first call, so one that adds components does not disturb
    // the loop over them.
    std::vector<Component*> handlers;
    for (auto& c : object->components())
        if (dynamic_cast<H*>(c.get())) handlers.push_back(c.get());
    // The enabled state is asked again just before each call, since an earlier handler may have
    // switched a later one off.
    for (Component* c : handlers)
        if (c->isActiveAndEnabled()) World::Guard(*c, hook, [&] { call(*dynamic_cast<H*>(c)); });
}

bool UsesThreshold(GameObject& object) {
    // The first enabled drag handler decides for the whole object; without one the threshold
    // applies.
    for (auto& c : object.components())
        if (auto* h = dynamic_cast<DragHandler*>(c.get()); h && c->isActiveAndEnabled()) return h->UsesDragThreshold();
    return true;
}

// Fills what the kinds of item share. The kind, the colour and the content are left to the caller.
UiDrawItem ItemFor(const UiNode& node, const std::array<glm::vec2, 4>& corners) {
    UiDrawItem item;
    item.name = node.object->name();
    item.corners = corners;
    item.bounds = CornerBounds(corners);
    item.clip = node.clip;
    return item;
}

// Whether a pointer at the object's centre reaches the handler it would reach by itself.
template <class H>
PointerResult Reach(UiService& ui, GameObject& object, glm::vec2& centre) {
    GameObject* handler = FindHandler<H>(&object);
    if (!handler) return PointerResult::NoHandler;
    // A list laid out by a group since the last pass would otherwise be aimed at where its
    // cards were authored, not where the hit test finds them.
    LayoutService::Of(object.world()).LayOut();
    centre = UiService::ScreenCenter(object);
    // Handlers are compared, not the objects hit: an image lying over a button still counts as
    // reaching it when its events bubble up to that button.
    if (FindHandler<H>(ui.Hit(centre)) != handler) return PointerResult::Blocked;
    const Selectable* control = handler->GetComponent<Selectable>();
    // A handler without a Selectable has no interactable state to check and counts as done.
    return control && !control->IsInteractable() ? PointerResult::NotInteractable : PointerResult::Done;
}

// Acts at the centre of a found object when a pointer there reaches its handler.
template <class H, class Act>
PointerResult PointAt(UiService& ui, GameObject* object, PointerResult found, Act&& act) {
    // Without an object there is nothing to aim at, so the reason the search gave is passed on.
    if (!object) return found;
    glm::vec2 at;
    PointerResult result = Reach<H>(ui, *object, at);
    // A control that is not interactable is still pressed, as a real pointer would press it; the
    // result only tells the caller that it will not respond.
    if (result == PointerResult::Done || result == PointerResult::NotInteractable) act(at);
    return result;
}

} // namespace

std::string_view ToString(PointerResult result) {
    switch (result) {
    case PointerResult::Done: return "done";
    case PointerResult::NotInteractable: return "not interactable";
    case PointerResult::NotFound: return "no such object";
    case PointerResult::Inactive: return "not active";
    case PointerResult::NoHandler: return "hears no pointer";
    case PointerResult::Blocked: return "covered by another element";
    }
    // Reached only by a number outside the enum; the switch has no default, so compilers can warn
    // about a missing case.
    return "?";
}

UiService::UiService(World& world) : world_(world), measurer_(EstimateTextSize) {
    // The hook captures this, which is why the destructor has to remove it: the world would
    // otherwise call into a destroyed service.
    endHook_ = world.AddPhaseHook(FramePhase::EndOfFrame, [this] { lookPad_.EndFrame(InputService::Of(world_).device()); });
}

UiService::~UiService() { world_.RemovePhaseHook(endHook_); }

void UiService::SetScreenSize(glm::vec2 pixels) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes;
    // isfinite then refuses infinity.
    if (!(pixels.x > 0.0f && pixels.y > 0.0f) || !std::isfinite(pixels.x) || !std::isfinite(pixels.y)) {
        Log::Warning("UiService: refused the screen size " + std::to_string(pixels.x) + " x " + std::to_string(pixels.y));
        return;
    }
    screen_ = pixels;
}

// An empty measurer selects the estimate, so measurer_ can be called without a check.
void UiService::SetTextMeasurer(TextMeasurer measurer) { measurer_ = measurer ? std::move(measurer) : EstimateTextSize; }

void UiService::FeedStick(StickSide side, glm::vec2 value) {
    InputDevice& device = InputService::Of(world_).device();
    if (side == StickSide::Left)
        device.SetLeftStick(value);
    else
        device.SetRightStick(value);
}

// ---------------------------------------------------------------- pointers

GameObject* UiService::Raycast(glm::vec2 position) {
    // Nodes come in drawing order, so walking them backwards meets the topmost first. Being a
    // target does not require a handler: a plain image with raycastTarget set stops the pointer
    // from reaching what lies behind it.
    std::vector<UiNode> nodes = CollectUiNodes(world_);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        bool target = false;
        for (auto& c : it->object->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && c->isActiveAndEnabled()) target = true;
        if (target && HitsNode(*it, position)) return it->object;
    }
    return nullptr;
}

GameObject* UiService::Hit(glm::vec2 position) {
    // The scene is asked only where no interface element catches the pointer.
    if (GameObject* onInterface = Raycast(position)) return onInterface;
    return RaycastScene(world_, position);
}

// The position is read from the state, so callers store the new one first. By then the old one is
// gone, which is why the movement is passed in separately.
PointerEvent UiService::EventFor(int pointer, const PointerState& state, glm::vec2 delta) const {
    PointerEvent e;
    e.pointerId = pointer;
    e.position = state.position;
    e.pressPosition = state.pressPosition;
    e.delta = delta;
    e.dragging = state.dragging;
    e.pressed = state.hit;
    return e;
}

void UiService::PointerDown(int pointer, glm::vec2 position) {
    // A press whose release never came is finished first.
    if (auto it = pointers_.find(pointer); it != pointers_.end()) PointerUp(pointer, it->second.position);
    PointerState state;
    state.pressPosition = state.position = position;
    // A press inside an OnGui scroll area belongs to that area: the search below is skipped, the
    // handlers stay empty, and moves only scroll.
    state.guiScroll = GuiScrollAt(position);
    bool onFreeScreen = false;
    if (state.guiScroll < 0) {
        GameObject* onInterface = Raycast(position);
        GameObject* hit = onInterface ? onInterface : RaycastScene(world_, position);
        state.hit = hit;
        // The three handlers may sit on different objects. For a button inside a ScrollRect, the
        // click can go to the button while the drag goes to the ScrollRect around it.
        state.down = FindHandler<PointerDownHandler>(hit);
        state.click = FindHandler<PointerClickHandler>(hit);
        state.drag = FindHandler<DragHandler>(hit);
        // The ground and walls are no controls: a press on a scene object that hears no pointer
        // still looks around, as on the free part of the screen.
        onFreeScreen = !onInterface && !state.down && !state.click && !state.drag;
    }
    // Stored before any handler runs, so that one which releases or cancels this pointer finds its
    // entry.
    pointers_[pointer] = state;
    if (onFreeScreen) {
        // A later press on the free screen takes over looking around; moves of the earlier pointer
        // no longer turn the view.
        lookPointer_ = pointer;
        lookPad_.Press();
    }
    PointerEvent e = EventFor(pointer, state, glm::vec2(0.0f));
    Send<PointerDownHandler>(state.down.Get(), "OnPointerDown", [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void UiService::PointerMove(int pointer, glm::vec2 position) {
    auto it = pointers_.find(pointer);
    // A move without a press is ignored, so there is no hovering here.
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    glm::vec2 delta = position - state.position;
    state.position = position;
    if (lookPointer_ == pointer) lookPad_.Move(delta, InputService::Of(world_).device());
    if (state.guiScroll >= 0) {
        // The content follows the finger: up the screen scrolls further down the text.
        GuiScrollState(state.guiScroll).pending += glm::vec2(-delta.x, delta.y);
        return;
    }
    GameObject* drag = state.drag.Get();
    bool beginning = false;
    if (!state.dragging) {
        // Measured from the press and not from the last position, so that many small moves add up
        // to the threshold.
        bool past = glm::length(position - state.pressPosition) >= dragThreshold_;
        // Going past the threshold rules out a click even when nothing can be dragged and the
        // pointer comes back before its release.
        if (past) state.clickable = false;
        // A handler that does not use the threshold, such as Slider, starts its drag on the first
        // move.
        beginning = drag && (past || !UsesThreshold(*drag));
        state.dragging = beginning;
        if (beginning) state.clickable = false;
    }
    if (!state.dragging || !drag) return;
    PointerEvent e = EventFor(pointer, state, delta);
    // The move that starts a drag sends both events in this order, so the distance covered so far
    // reaches OnDrag at once.
    if (beginning) Send<BeginDragHandler>(drag, "OnBeginDrag", [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    Send<DragHandler>(drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(e); });
}

void UiService::PointerUp(int pointer, glm::vec2 position) { Release(pointer, position, true); }

void UiService::PointerCancel(int pointer) {
    auto it = pointers_.find(pointer);
    // Releases at the last known position. The up and end-of-drag events are still sent, so
    // handlers can reset their state, but no click follows.
    if (it != pointers_.end()) Release(pointer, it->second.position, false);
}

void UiService::Release(int pointer, glm::vec2 position, bool mayClick) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    // The state is copied and its entry erased before any handler runs, so a handler can press the
    // same pointer id again without its new entry being lost.
    PointerState state = it->second;
    pointers_.erase(it);
    if (lookPointer_ == pointer) {
        lookPointer_.reset();
        lookPad_.Release(InputService::Of(world_).device());
    }
    glm::vec2 delta = position - state.position;
    state.position = position;
    if (state.guiScroll >= 0) {
        // The release may be at a new place, so its last piece of movement is scrolled as well.
        GuiScrollState(state.guiScroll).pending += glm::vec2(-delta.x, delta.y);
        return;
    }
    PointerEvent e = EventFor(pointer, state, delta);
    Send<PointerUpHandler>(state.down.Get(), "OnPointerUp", [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // A click needs the press and the release to lead to the same click handler. The hit test runs
    // after OnPointerUp, so an element that handler moved or hid already counts as changed.
    if (mayClick && state.clickable && state.click && FindHandler<PointerClickHandler>(Hit(position)) == state.click.Get())
        Send<PointerClickHandler>(state.click.Get(), "OnPointerClick", [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    // Sent last, after a possible click, and also when the pointer was cancelled.
    if (state.dragging)
        Send<EndDragHandler>(state.drag.Get(), "OnEndDrag", [&](EndDragHandler& h) { h.OnEndDrag(e); });
}

void UiService::Tap(glm::vec2 position, int pointer) {
    PointerDown(pointer, position);
    PointerUp(pointer, position);
}

void UiService::Drag(glm::vec2 from, glm::vec2 to, int steps, int pointer) {
    PointerDown(pointer, from);
    // At least one step keeps the division below valid. Four steps from 0 to 100 visit 25, 50, 75
    // and 100, so the last move lands on the target before the release.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) PointerMove(pointer, glm::mix(from, to, static_cast<float>(i) / steps));
    PointerUp(pointer, to);
}

glm::vec2 UiService::ScreenCenter(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    // An object without a rectangle is projected through the scene camera; if that gives no point,
    // the x and y of its position are used as they are.
    if (!rt) return SceneScreenPoint(object).value_or(glm::vec2(object.transform().position()));
    glm::vec2 sum(0.0f);
    for (const glm::vec3& c : rt->GetWorldCorners()) sum += glm::vec2(c);
    // The mean of the corners is the centre for a rotated rectangle too.
    return sum / 4.0f;
}

namespace {
// Whether the object is the one a name or a path "Parent/Child" names: the last piece is its
// own name and each piece before it names the next parent up. An object whose own name is the
// whole text matches too.
bool Names(const GameObject& object, std::string_view path) {
    // Tested first so that a name which itself contains a slash can be found.
    if (object.name() == path) return true;
    const GameObject* at = &object;
    // For "Panel/Play" the object must be called Play and its parent Panel. Parents above Panel
    // are not compared, so a path may start anywhere in the hierarchy.
    while (!path.empty()) {
        if (!at) return false;
        const std::size_t slash = path.rfind('/');
        const std::string_view piece = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (at->name() != piece) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        at = at->parent();
    }
    // Reached when a leading slash, as in "/Play", leaves an empty rest after its last piece has
    // matched.
    return false;
}
} // namespace

GameObject* UiService::FindActive(std::string_view name, PointerResult& result) const {
    GameObject* found = nullptr;
    bool exists = false;
    world_.ForEachLive([&](GameObject& o) {
        if (!Names(o, name)) return false;
        exists = true;
        // An inactive match is only remembered as existing, and the search goes on for an active
        // one of the same name. The first active match ends the walk, so with duplicates the
        // walk's order decides.
        if (o.activeInHierarchy()) found = &o;
        return found != nullptr;
    });
    result = found ? PointerResult::Done : exists ? PointerResult::Inactive : PointerResult::NotFound;
    return found;
}

GameObject* UiService::Find(std::string_view nameOrPath) const {
    PointerResult result;
    // The reason is dropped: null stands for a missing object and for an inactive one alike.
    return FindActive(nameOrPath, result);
}

PointerResult UiService::Click(std::string_view objectName) {
    PointerResult found;
    GameObject* object = FindActive(objectName, found);
    // Any handler type will do, so that objects which only hear presses or drags can be operated
    // as well.
    return PointAt<AnyHandler>(*this, object, found, [this](glm::vec2 at) { Tap(at, kScriptPointer); });
}

PointerResult UiService::Press(std::string_view objectName) {
    PointerResult found;
    GameObject* object = FindActive(objectName, found);
    return PointAt<AnyHandler>(*this, object, found, [this](glm::vec2 at) { PointerDown(kScriptPointer, at); });
}

PointerResult UiService::Release(std::string_view objectName) {
    PointerResult result;
    GameObject* object = FindActive(objectName, result);
    if (!object) return result;
    // The centre is not tested for being covered: the up event goes to the handler stored at the
    // press, and Release itself decides whether a click follows.
    PointerUp(kScriptPointer, ScreenCenter(*object));
    return PointerResult::Done;
}

void UiService::InstallScriptActions() {
    // The functions below capture nothing and look services up in the world they are given, so one
    // installation can serve several worlds.
    InputScriptPlayer::Route route;
    route.event = [](World& world, const InputAction& action) {
        PlayerInput& player = PlayerInput::Of(world);
        switch (action.kind) {
        case InputAction::Kind::Key: player.OnKey(action.key, action.down); break;
        case InputAction::Kind::MouseMove: player.OnMouseMove(action.value); break;
        case InputAction::Kind::MouseButton:
            // A button goes down where the pointer was last moved to, as a real one does.
            player.OnMouseButton(action.button, action.down, player.pointerPosition());
            break;
        default: break;
        }
    };
    route.canEndPause = [](World& world) {
        const PlayerInput* player = world.FindService<PlayerInput>();
        // Without a PlayerInput in the world the answer is no.
        return player && player->CanEndPause();
    };
    InputScriptPlayer::SetRoute(std::move(route));
    InputScriptPlayer::SetObjectHandler([](World& world, PointerAction action, std::string_view name) {
        UiService& ui = world.Service<UiService>();
        PointerResult result = action == PointerAction::Click   ? ui.Click(name)
                               : action == PointerAction::Press ? ui.Press(name)
                                                                : ui.Release(name);
        if (result == PointerResult::NotFound) return false; // the script reports it with its line
        // An object that was found but could not be operated is logged here and still counts as
        // handled.
        if (result != PointerResult::Done)
            Log::Warning("input script: \"" + std::string(name) + "\" " + std::string(ToString(result)));
        return true;
    });
}

// ---------------------------------------------------------------- drawing

namespace {
// Font sizes are authored in canvas units; the draw list speaks screen pixels, so a label
// scales with its canvas (and any scaled parents) like the rectangle it sits in.
int ScreenFontSize(const UiNode& node, const std::array<glm::vec2, 4>& corners, int fontSize) {
    float scale = 1.0f;
    // Corners 0 and 1 are the ends of the left edge. A rectangle 40 units high drawn 80 pixels
    // high has scale 2, so size 14 becomes 28. The bottom edge is used when the height is zero.
    if (node.local.height > 0.0f) scale = glm::length(corners[1] - corners[0]) / node.local.height;
    else if (node.local.width > 0.0f) scale = glm::length(corners[3] - corners[0]) / node.local.width;
    // The lower limit of 1 keeps a strongly shrunk label from getting a font size of zero.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}
} // namespace

UiDrawList UiService::Gather() {
    UiDrawList list;
    list.screenSize = screen_;
    for (const UiNode& node : CollectUiNodes(world_)) {
        std::array<glm::vec2, 4> corners = ScreenCorners(node);
        // One object can give several items; they follow the order of its components, so a later
        // one is drawn over an earlier one.
        for (auto& c : node.object->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (const auto* image = dynamic_cast<const Image*>(c.get())) {
                UiDrawItem item = ItemFor(node, corners);
                item.color = image->color;
                item.sprite = image->sprite;
                if (image->type == ImageType::Filled) {
                    // A filled image stays a Fill without a sprite too, since its amount still
                    // matters when only the colour is drawn.
                    item.kind = UiDrawKind::Fill;
                    item.fillMethod = image->fillMethod;
                    item.fillOrigin = image->fillOrigin;
                    item.fillClockwise = image->fillClockwise;
                    item.fillAmount = image->fillAmount();
                } else {
                    item.kind = image->sprite.empty() ? UiDrawKind::Quad : UiDrawKind::Image;
                }
                list.items.push_back(std::move(item));
            } else if (const auto* view = dynamic_cast<const CameraImage*>(c.get())) {
                // A view whose camera is not drawing adds no item at all, not even a coloured
                // quad.
                if (!view->DrawingCamera()) continue;
                UiDrawItem item = ItemFor(node, corners);
                item.kind = UiDrawKind::CameraView;
                item.color = view->color;
                item.camera = view->camera;
                list.items.push_back(std::move(item));
            } else if (const auto* text = dynamic_cast<const Text*>(c.get())) {
                UiDrawItem item = ItemFor(node, corners);
                item.kind = UiDrawKind::Text;
                item.color = text->color;
                item.text = text->text;
                item.fontSize = ScreenFontSize(node, corners, text->fontSize);
                item.alignment = text->alignment;
                list.items.push_back(std::move(item));
            }
        }
    }

    // The flags are cleared before the handlers run, so an area that is not shown again in this
    // pass stops catching presses.
    for (GuiScroll& s : guiScrolls_) s.visible = false;
    // References are kept instead of plain pointers because an OnGui call may destroy a component
    // whose turn is still to come.
    std::vector<Ref<Component>> handlers;
    world_.ForEachLive([&](GameObject& o) {
        if (!o.activeInHierarchy()) return false;
        for (auto& c : o.components())
            if (c->isActiveAndEnabled() && dynamic_cast<GuiHandler*>(c.get())) handlers.emplace_back(c.get());
        return false;
    });
    // One Gui serves all the handlers, so its scroll numbers run on from one handler to the next.
    Gui gui(*this, list);
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // The depth before the call is given to CloseTo afterwards, so that groups a handler left
        // open do not carry over to the next one.
        std::size_t depth = gui.stack_.size();
        World::Guard(*c, "OnGui", [&] { dynamic_cast<GuiHandler*>(c)->OnGui(gui); });
        gui.CloseTo(depth, ComponentTypes::NameOf(*c));
    }
    // Drops the state of scroll areas beyond the number used in this pass. States are matched by
    // number, so an area that appears earlier in the order shifts those after it.
    guiScrolls_.resize(static_cast<std::size_t>(gui.nextScroll_));
    return list;
}

int UiService::GuiScrollAt(glm::vec2 position) const {
    // Searched from the last to the first, so that of two overlapping areas the one with the
    // higher number wins.
    for (int i = static_cast<int>(guiScrolls_.size()) - 1; i >= 0; --i)
        if (guiScrolls_[i].visible && guiScrolls_[i].screen.Contains(position)) return i;
    return -1;
}

UiService::GuiScroll& UiService::GuiScrollState(int id) {
    // Grows when needed: a finger may still hold an area that Gather has since dropped. The
    // returned reference is valid only until the list is resized again.
    if (static_cast<std::size_t>(id) >= guiScrolls_.size()) guiScrolls_.resize(static_cast<std::size_t>(id) + 1);
    return guiScrolls_[static_cast<std::size_t>(id)];
}

} // namespace engine
