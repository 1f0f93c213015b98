// The places beside the sales truck and the order dock where a forklift can stand to unload.
#pragma once

#include <vector>

namespace tide {

class SceneObject;

class loadingPosDestributor {
public:
    loadingPosDestributor() = default;
    /// The slots are the children of `parent`, all free.
    explicit loadingPosDestributor(const SceneObject& parent);

    /// Takes the first free slot, or shares one at random when all are taken. Throws when there are none at all.
    const SceneObject& RandomGet();
    /// False when the slot is not one of these.
    bool GiveBack(const SceneObject* slot);
    bool isFull() const;

private:
    std::vector<const SceneObject*> poses;
    std::vector<bool> Ocupy;
};

} // namespace tide
