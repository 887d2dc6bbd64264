#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

#include <string>
#include <utility>

// Marks an object for the minimap: while it is enabled the scene's MinimapSystem shows an
// icon for it.
class MinimapObject : public Behaviour {
  public:
    struct Config {
        // Picture under assets/, without ".png"; empty keeps the icon template's picture.
        std::string icon;
        Color color = Color::white();
    };

    // The scene's settings for this object's icon.
    MinimapObject() = default;
    explicit MinimapObject(Config config) : m_config(std::move(config)) {}

    const Config& config() const { return m_config; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Config m_config;
};
