// The region markers (faces) of the world map and the invisible border around the island. A face
// lights while the map cursor touches it and enters its region on the confirm verb; the faces of
// the lockable regions only while their flag is set.
#pragma once

#include "engine/world/instance.hpp"
#include "game/common/island.hpp"
#include "game/globals.hpp"
#include "game/vars.hpp"

#include <array>
#include <span>
#include <string_view>

namespace game {

// Every face, from game/common/island_tables.hpp (written from tools/island/tables.py).
std::span<const FaceDesc> face_table();
const FaceDesc* find_face(std::string_view name);

// Every obj_face_ object: the face step with its own row.
#define OWN_VARS(X) X(double, highlight)
class obj_face : public eng::Instance {
public:
    GLIMSTAR_VARS(eng::Instance, OWN_VARS);
    const FaceDesc* desc = nullptr;

    void create() override;
    void step() override;
};
#undef OWN_VARS

// Each face under its own row's number (the map cursor's labels name them); all run obj_face.
template <int N> class FaceType : public obj_face {
public:
    static constexpr int number = N;
};
class obj_face_presklin : public FaceType<632> {};
class obj_face_dashvel : public FaceType<633> {};
class obj_face_emberwick : public FaceType<634> {};
class obj_face_ashmere : public FaceType<635> {};
class obj_face_fortress_dolvane : public FaceType<636> {};
class obj_face_morvaks_lair : public FaceType<637> {};
class obj_face_quolmar : public FaceType<638> {};
class obj_face_quibbard_bazaar : public FaceType<639> {};
class obj_face_lonmere : public FaceType<640> {};
class obj_face_ostrel : public FaceType<641> {};
class obj_face_brassgar : public FaceType<642> {};
class obj_face_wexmoor_caves : public FaceType<643> {};
class obj_face_wrenscar : public FaceType<644> {};
class obj_face_quillmere_falls : public FaceType<645> {};
class obj_face_caldry_lighthouse : public FaceType<646> {};

class obj_map_border : public eng::Instance {
public:
    static constexpr int number = 655;
    void create() override;
};

} // namespace game
