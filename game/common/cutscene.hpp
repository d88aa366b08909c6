// Cutscene playback. par_cutscene is the parent of every scene that freezes the world: the whole
// game asks whether a cutscene runs by testing for it. story_cutscene is the template every story
// scene follows: freeze the world but for the verbs, play the voice, hold while the window has no
// focus, end with the animation or the jump verb and let the world run on.
#pragma once

#include "engine/world/instance.hpp"
#include "game/globals.hpp"

namespace game {

class par_cutscene : public eng::Instance {
public:
    static constexpr int number = 45;
    void step() override; // only for children that keep the parent's Step
};

// A story scene: a child of par_cutscene with its own sprite (drawn by the runner) and voice.
// Its Step replaces the parent's. The scene's story effects run in its Create, so skipping
// never loses them; its end actions run on both ways out.
class story_cutscene : public par_cutscene {
public:
    explicit story_cutscene(double Globals::*voice) : voice_(voice) {}

    void create() override;
    void step() override;
    void animation_end() override;

protected:
    // The darkness overlay stays awake and drawn through the scene.
    virtual bool keeps_darkness() const { return false; }
    // What the scene's Create adds after the template, each guarded by its own room test.
    virtual void story_effects() {}
    // Run first on the skip path, before the voice is stopped.
    virtual void on_skip() {}
    // Run on the skip path and at the animation's end, just before the scene goes.
    virtual void end_actions() {}

private:
    double Globals::*voice_;
};

} // namespace game
