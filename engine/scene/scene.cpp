/*
 * Builds live objects from templates, drives the frame and carries out the destructions at its
 * end. A newly enabled component enters starting_, from which runStarts puts it on the fixed-step
 * and per-frame lists that runCallbacks walks. Callbacks can change the scene during a walk, so
 * these lists hold handles, are walked by index and are pruned only afterwards. Destroyed objects
 * rest in buriedObjects_ until finishFrame frees them.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

SceneObject* findBelow(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.children()) {
        // An inactive child hides its whole subtree from the search, even descendants that are
        // active themselves.
        if (!child->activeSelf()) continue;
        if (child->name == name) return child.get();
        if (SceneObject* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void logFailure(const SceneObject& where, const std::exception& failure) {
    logError(fmt::format("error in \"{}\": {}", where.path(), failure.what()));
}

Scene::Scene() : root_(new SceneObject("")) {
    // Objects take their activity from their parent, so under an inactive root none could become
    // active.
    root_->activeInHierarchy_ = true;
}

Scene::~Scene() {
    clear();
}

void Scene::clear() {
    while (!root_->children_.empty()) root_->children_.back()->destroyNow();
    finishFrame();
}

SceneObject& Scene::parentOrRoot(SceneObject* parent) const {
    if (parent && parent->dying_) fail("\"{}\" has been destroyed", parent->path());
    return parent ? *parent : *root_;
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    return instantiate(Template(std::move(name)), parent);
}

SceneObject& Scene::instantiate(const Template& source, SceneObject* parent) {
    SceneObject& object = copy(source, parentOrRoot(parent));
    // Copies start out inactive, so no component callback runs until this call, when the tree is
    // complete. Under an inactive parent the call changes nothing and the copy stays dormant.
    object.refreshActivity();
    return object;
}

SceneObject& Scene::copy(const Template& source, SceneObject& parent) {
    SceneObject& object = parent.adopt(std::unique_ptr<SceneObject>(new SceneObject(source.name)));
    object.tag = source.tag;
    object.setLayer(source.layer);
    object.activeSelf_ = source.active;
    object.local_ = source.pose;
    for (const Template::Prototype& prototype : source.components) {
        object.attach(prototype.type.copy(*prototype.settings));
    }
    for (const Template& child : source.children) copy(child, object);
    return object;
}

SceneObject* Scene::tryFind(std::string_view name) const {
    return findBelow(*root_, name);
}

SceneObject& Scene::find(std::string_view name) const {
    SceneObject* found = tryFind(name);
    if (!found) fail("no active object is named \"{}\"", name);
    return *found;
}

void Scene::noteEnabled(Component& component) {
    running_[typeid(component)].push_back(&component);
    // A component that is switched off and on before its start can be listed twice; runStarts
    // skips the second entry because started_ is set by then.
    if (!component.started_) starting_.emplace_back(component);
}

void Scene::noteDisabled(Component& component) {
    std::erase(running_[typeid(component)], &component);
}

void Scene::post(std::string objectName, std::string method, std::string text) {
    const std::lock_guard lock(mailMutex_);
    mail_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void Scene::deliverMessages() {
    std::vector<Message> mail;
    {
        // Taking the whole list lets callbacks run without the lock, so onMessage may itself call
        // post. What it posts lands in the emptied mail_ and is delivered in the next frame.
        const std::lock_guard lock(mailMutex_);
        mail.swap(mail_);
    }
    for (const Message& message : mail) {
        bool received = false;
        if (SceneObject* object = tryFind(message.objectName)) {
            for (const Handle<Component>& component : object->getAll<Component>()) {
                bool knowsMethod = component.get() != nullptr;  // A method that fails was still found.
                if (!knowsMethod) continue;
                guarded(*object, [&] { knowsMethod = component->onMessage(message.method, message.text); });
                received |= knowsMethod;
            }
        }
        if (!received) logError(fmt::format("\"{}\" has no method {}", message.objectName, message.method));
    }
}

void Scene::notifyCollision(SceneObject& object, SceneObject& other) {
    for (const Handle<Component>& component : object.getAll<Component>()) {
        if (component && component->running_ && component->started_) {
            guarded(object, [&] { component->onCollision({other}); });
        }
    }
}

void Scene::setPaused(bool paused) {
    // Setting the state it already has returns here, so components hear only of changes.
    if (std::exchange(paused_, paused) == paused) return;
    for (const Handle<Component>& component : root_->getAllBelow<Component>()) {
        if (component && component->running_)
            guarded(component->object(), [&] { component->onPause(paused); });
    }
}

void Scene::runStarts() {
    // A first-frame callback may add components, so the list grows while it is walked.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i].get();
        // A component disabled before its start is dropped here. As started_ is still false,
        // noteEnabled lists it again when it is next enabled.
        if (!component || !component->running_ || component->started_) continue;
        // Set before the callback, so an onStart that throws is logged once and not tried again.
        component->started_ = true;
        // Both lists take the component whatever it wants; after a pass, runCallbacks removes it
        // from the list whose flag is false.
        perFrame_.emplace_back(component);
        perFixedStep_.emplace_back(component);
        guarded(component->object(), [&] { component->onStart(); });
    }
    starting_.clear();
}

void Scene::runCallbacks(std::vector<Handle<Component>>& list, void (Component::*callback)(),
                         bool Component::*wanted) {
    runStarts();
    // The size is read anew each time, since runStarts may append to this very list. A component
    // added by a callback thus starts before the next callback and still gets its turn in this
    // pass. Disabled ones are skipped but keep their place.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].get();
        if (!component || !component->running_ || component->doomed_) continue;
        guarded(component->object(), [&] { (component->*callback)(); });
        if (!starting_.empty()) runStarts();
    }
    std::erase_if(list, [&](const Handle<Component>& entry) { return !entry || !(entry.get()->*wanted); });
}

void Scene::runFrame(double realSeconds) {
    clock.beginFrame(realSeconds);
    deliverMessages();
    runStarts();
    while (clock.beginStep()) {
        // One event step for each fixed step: a press and a release that arrive in the same frame
        // are seen in two successive steps.
        pointer.advance();
        runCallbacks(perFixedStep_, &Component::onFixedStep, &Component::wantsFixedSteps_);
        if (afterFixedStep) afterFixedStep();
        clock.endStep();
    }
    runCallbacks(perFrame_, &Component::onFrame, &Component::wantsFrames_);
    routines_.resumeDue();
    // Routines may have enabled components after the last pass; they start in this frame, but get
    // their first onFrame in the next.
    runStarts();
    finishFrame();
}

void Scene::finishFrame() {
    // Tearing down can doom further objects or components, so this repeats until both lists are
    // empty. Each list is swapped out before its walk, so new entries cannot disturb the
    // iteration.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Handle<SceneObject>& object : std::exchange(doomedObjects_, {})) {
            if (object) object->destroyNow();
        }
        for (const Handle<Component>& handle : std::exchange(doomedComponents_, {})) {
            Component* component = handle.get();
            if (!component) continue;
            component->tearDown();
            std::erase_if(component->object().components_,
                          [&](const auto& each) { return each.get() == component; });
        }
    }
    // Coroutine frames go first, while the destroyed objects their locals may refer to are still
    // in memory.
    routines_.dropEnded();
    buriedObjects_.clear();
}

}  // namespace engine
