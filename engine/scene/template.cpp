/*
 * Reads and writes templates, and keeps the table that turns a stored component name back into a
 * type. The same describe functions serve both directions, so the order of fields is the stored
 * format. A component kind must be registered before a template that holds it is read.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

std::map<std::string_view, ComponentType>& knownComponents() {
    static std::map<std::string_view, ComponentType> types;
    return types;
}

}  // namespace

void registerComponent(ComponentType type) {
    // The key is a view of the type's name, whose characters must outlive the table.
    knownComponents()[type.name] = type;
}

void Template::Prototype::describe(Archive& archive) {
    std::string typeName(type.name);
    bool enabled = settings && settings->enabled();
    archive(typeName, enabled);
    if (archive.reading()) {
        const auto known = knownComponents().find(typeName);
        if (known == knownComponents().end()) fail("a template holds the unknown component \"{}\"", typeName);
        type = known->second;
        // The name and flag come first because the settings can only be read into an object of the
        // right type.
        settings = type.create();
        settings->setEnabled(enabled);
    }
    settings->describe(archive);
}

void Template::setLayerBelow(int newLayer) {
    layer = newLayer;
    for (Template& child : children) child.setLayerBelow(newLayer);
}

void Template::describe(Archive& archive) {
    archive(name, tag, layer, active, pose, components);
    archive.require(layer >= 0 && layer < kLayerCount, "there is no such layer");
    const std::size_t count = archive.length(children.size());
    if (archive.reading()) {
        // Children are appended, so a template should have none before it is read.
        for (std::size_t i = 0; i < count; ++i) archive(children.emplace_back());
    } else {
        for (Template& child : children) archive(child);
    }
}

}  // namespace engine
