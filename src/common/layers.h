// The layers of a drawing, their flags, and the fluid that each of them stands for.
#pragma once

#include <bitset>

namespace moxten {

inline constexpr int layer_count = 255;
inline constexpr int fluid_class_count = 10;

constexpr bool is_layer(int layer) {
    return layer >= 0 && layer < layer_count;
}

// 0 to 9: the tens digit of a layer. It selects the fluid of the streams, units and tags on that layer.
using FluidClass = int;

constexpr FluidClass fluid_class(int layer) {
    return layer < 0 ? 0 : layer % 100 / 10;
}

// One flag for each layer. A file may name a layer that does not exist; such a layer is never flagged.
class LayerFlags {
public:
    bool operator[](int layer) const { return is_layer(layer) && flags_[layer]; }
    bool any() const { return flags_.any(); }

    void set(int layer, bool value = true) {
        if (is_layer(layer)) flags_[layer] = value;
    }

private:
    std::bitset<layer_count> flags_;
};

using LayerInvisible = LayerFlags;
using LayerDormant = LayerFlags;
using LayerUniqueNames = LayerFlags;

struct Layers {
    LayerInvisible invisible;
    LayerDormant dormant;  // left out of the simulator input
    LayerUniqueNames unique_names;

    bool visible(int layer) const { return !invisible[layer]; }
};

}  // namespace moxten
