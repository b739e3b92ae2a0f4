/*
 * Turns pointer, keyboard and frame input into signals on nodes. Each pointer call builds a chain
 * from the node hit up to the stage, updates what is hovered, then bubbles its event along the
 * chain. The hovered and pressed nodes are remembered between calls through weak pointers. Typing
 * goes to the focused field or, failing that, to the keyboard default if a press could reach it.
 */
#include "platform/overlay/Stage.h"

namespace platform::overlay {
namespace {

bool holds(const std::vector<std::shared_ptr<Node>>& chain, const std::shared_ptr<Node>& node) {
    return std::ranges::find(chain, node) != chain.end();
}

std::shared_ptr<TextField> sharedField(TextField* field) {
    return field ? std::static_pointer_cast<TextField>(field->shared_from_this()) : nullptr;
}

} // namespace

Stage& stage() {
    // Never destroyed, because static objects of the game may reach it while they are.
    static const auto& stage = *new std::shared_ptr(std::make_shared<Stage>());
    return *stage;
}

TextField* Stage::focus() {
    const auto field = focused();
    return field ? field.get() : reachableDefault().get();
}

void Stage::setFocus(TextField* field) {
    focus_ = sharedField(field);
}

void Stage::setKeyboardDefault(TextField* field) {
    keyboardDefault_ = sharedField(field);
}

std::shared_ptr<TextField> Stage::focused() const {
    auto field = focus_.lock();
    // A hidden field gets no keys but stays remembered, so it has the focus again once it shows.
    return field && field->onScreen() ? field : nullptr;
}

std::shared_ptr<TextField> Stage::reachableDefault() {
    auto field = keyboardDefault_.lock();
    if (!field || !field->editable || inputBlocked || !field->onScreen())
        return nullptr;
    // Something lying over the field's centre, such as a dialog, keeps the keyboard from it.
    return targetAt(field->globalBounds().centre()) == field.get() ? field : nullptr;
}

std::shared_ptr<TextField> Stage::takeKeyboard() {
    if (auto field = focused())
        return field;
    const auto field = reachableDefault();
    if (!field)
        return nullptr;
    focus_ = field;
    // Only the field hears it: what lies beneath was not touched.
    PointerEvent press{field->globalBounds().centre(), field.get()};
    field->onPress.emit(press);
    // The handler may have hidden the field or moved the focus, in which case the key is dropped.
    return focused() == field ? field : nullptr;
}

void Stage::pointerDown(Point position) {
    const Chain chain = chainAt(position);
    hover(chain);
    // Ends a press whose release never arrived, even while input is blocked, so its nodes don't
    // stay held.
    endPress();
    if (inputBlocked)
        return;
    auto* field = dynamic_cast<TextField*>(chain.front().get());
    setFocus(field && field->editable ? field : nullptr);
    pressed_.assign(chain.begin(), chain.end());
    for (const auto& node : chain)
        node->setHeld(true);
    bubble(chain, &Node::onPress);
}

void Stage::pointerMove(Point position) {
    const Chain chain = chainAt(position);
    hover(chain);
    // Pressed nodes look held just while the pointer is over them, and again when it comes back.
    for (const auto& entry : pressed_)
        if (const auto node = entry.lock())
            node->setHeld(holds(chain, node));
    bubble(chain, &Node::onMove);
}

void Stage::pointerUp(Point position) {
    Chain chain = chainAt(position);
    hover(chain);
    const Chain pressed = endPress();
    bubble(chain, &Node::onRelease);
    // Keeps the nodes that were under both press and release. Pressing one button and releasing on
    // another in the same panel clicks the panel, which becomes the event's target.
    std::erase_if(chain, [&](const auto& node) { return !holds(pressed, node); });
    // Checked after onRelease, so a handler that blocks input also prevents the click. bubble
    // needs a chain that isn't empty.
    if (!inputBlocked && !chain.empty())
        bubble(chain, &Node::onClick);
    pointerLeave();
}

void Stage::typeText(std::string_view typed) {
    if (const auto field = takeKeyboard())
        field->type(typed);
}

void Stage::pressBackspace() {
    if (const auto field = takeKeyboard())
        field->eraseLast();
}

void Stage::pressEnter() {
    if (inputBlocked)
        return;
    if (const auto field = takeKeyboard())
        field->onEnter.emit();
}

void Stage::advanceFrame() {
    ++frameCount_;
    playheads_.emit();
}

Stage::Chain Stage::chainAt(Point position) {
    pointer_ = position;
    Node* target = targetAt(position);
    Chain chain;
    // Without a target the chain is the stage alone, so it is never empty. Its shared pointers
    // keep the nodes alive if a handler removes them.
    for (Node* node = target ? target : this; node; node = node->parent())
        chain.push_back(node->shared_from_this());
    return chain;
}

void Stage::bubble(const Chain& chain, PointerSignal Node::*signal) const {
    PointerEvent event{pointer_, chain.front().get()};
    for (auto node = chain.begin(); node != chain.end() && !event.stopped; ++node)
        (node->get()->*signal).emit(event);
}

void Stage::hover(const Chain& chain) {
    Chain left;
    // The new chain is stored before any handler runs. Moving from a button to its panel leaves
    // the button alone, as the panel is in both chains.
    for (const auto& entry : std::exchange(hovered_, {chain.begin(), chain.end()}))
        if (auto node = entry.lock(); node && !holds(chain, node))
            left.push_back(std::move(node));
    if (!left.empty())
        bubble(left, &Node::onLeave);
}

Stage::Chain Stage::endPress() {
    Chain pressed;
    // Emptying pressed_ first means that a second call returns nothing and releases no node twice.
    for (const auto& entry : std::exchange(pressed_, {})) {
        if (auto node = entry.lock()) {
            node->setHeld(false);
            pressed.push_back(std::move(node));
        }
    }
    return pressed;
}

} // namespace platform::overlay
