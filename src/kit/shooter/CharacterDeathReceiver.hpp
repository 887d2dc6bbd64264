#pragma once

// Implemented by a component that a character's death is bound to in scene data (listed in
// CharacterDamage::onDeath). Bindings are Refs, so they follow a template into its copies.
class CharacterDeathReceiver {
  public:
    virtual ~CharacterDeathReceiver() = default;
    virtual void OnCharacterDied() = 0;
};
