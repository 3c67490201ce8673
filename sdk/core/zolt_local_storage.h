// Typed values in the engine's key-value store, saved to disk at every write. The keys share one space with
// the game's.
#pragma once

#include "engine/platform/key_value_store.h"

namespace sdk {

struct ZOLTLocalStorage {
    static void setIntItem(std::string_view key, int value) {
        engine::store().setInt(key, value);
        engine::store().save();
    }

    static void setStringItem(std::string_view key, std::string value) {
        engine::store().setString(key, std::move(value));
        engine::store().save();
    }

    static void setFloatItem(std::string_view key, float value) {
        engine::store().setFloat(key, value);
        engine::store().save();
    }

    static int getIntItem(std::string_view key, int default_value) {
        return engine::store().getInt(key, default_value);
    }

    static std::string getStringItem(std::string_view key, std::string default_value) {
        return engine::store().getString(key, std::move(default_value));
    }

    static float getFloatItem(std::string_view key, float default_value) {
        return engine::store().getFloat(key, default_value);
    }
};

}  // namespace sdk
