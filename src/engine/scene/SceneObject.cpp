/*
 * Builds, copies, moves and destroys the objects of the scene tree and works out which of them are
 * shown. An object is shown when it is active, not destroyed and under a shown parent; SetActive,
 * SetParent, Copy and Destroy pass through UpdateShown, which settles those flags over the subtree
 * before it sends callbacks. Poses are stored relative to the parent, and a moved flag marks world
 * matrices that have to be rebuilt. Callbacks may change the tree at almost any point, which is
 * why state is set before they run and several loops go by index.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <cxxabi.h>

namespace tide {
namespace {

constexpr float SmallestScale = 1e-12f;

/// `value / divisor`, but `fallback` on the axes that are scaled to nothing.
Vec3 DivideScale(Vec3 value, Vec3 divisor, Vec3 fallback)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > SmallestScale ? value[axis] / divisor[axis] : fallback[axis];
    return value;
}

} // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    Scene& scene = Scene::Instance();
    SceneObject& object = scene.NewObject(parent ? *parent : scene.stage);
    object.name = std::move(name);
    // The new object has no components or children yet, so the flag can be set without
    // UpdateShown.
    object.shown = object.parent->shown;
    return object;
}

SceneObject& SceneObject::Copy(SceneObject* copyParent) const
{
    // CopyHidden walks the children while it adds to the new parent, so a copy placed inside its
    // own source would feed the walk.
    if (copyParent && copyParent->IsWithin(*this))
        Fail("{} cannot be copied into itself", Path());
    SceneObject& copy = CopyHidden(copyParent ? *copyParent : Scene::Instance().stage);
    // The copy stays hidden while it is built, which holds back the components' callbacks until
    // the whole tree stands.
    copy.UpdateShown();
    return copy;
}

SceneObject& SceneObject::CopyHidden(SceneObject& copyParent) const
{
    SceneObject& copy = Scene::Instance().NewObject(copyParent);
    copy.name = name;
    copy.active = active;
    copy.localPosition = localPosition;
    copy.localRotation = localRotation;
    copy.localScale = localScale;
    // Each component brings the function that copies it, since its concrete type is not known
    // here.
    for (const auto& component : components)
        copy.Attach(component->copy(*component), component->phase, component->copy);
    for (const SceneObject* child : children)
        child->CopyHidden(copy);
    return copy;
}

void SceneObject::Destroy()
{
    if (destroyed)
        return;
    // Set before any callback, so that a second Destroy from within one returns at once.
    destroyed = true;
    // Hides the whole subtree, so OnHide reaches its live components before the first OnDestroy.
    UpdateShown();
    while (!children.empty()) {
        SceneObject* child = children.back();
        // Taken off the list first: the loop then ends even if the child is already being
        // destroyed and its Destroy returns early.
        children.pop_back();
        child->Destroy();
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        // A component that was never shown had no OnCreate, and so gets no OnDestroy.
        if (component.created)
            Guarded([&] { component.OnDestroy(); });
        component.Expire();
    }
    Expire();
    // Finds nothing when the parent is being destroyed too, as it has already dropped this child.
    std::erase(parent->children, this);
    Scene::Instance().Discard(*this);
}

std::string SceneObject::Path() const
{
    return Parent() ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool value)
{
    if (active == value)
        return;
    active = value;
    UpdateShown();
}

void SceneObject::UpdateShown()
{
    // Callbacks may show, hide or move other objects, so all flags are settled before the first one is sent. The
    // list is shared with the calls that they cause, each of which uses only the part beyond the last.
    std::vector<Component*>& affected = Scene::Instance().affected;
    // If the outer call holds entries 0 to 4, a nested one starts at 5, handles what it adds and
    // cuts the list back to 5. Entries are read by index because nested calls may move the
    // storage.
    const std::size_t first = affected.size();
    SpreadShown(affected);
    const std::size_t end = affected.size();
    // All affected components are created before the first is shown, so an OnShow can count on the
    // OnCreate of the others.
    for (std::size_t i = first; i < end; ++i)
        affected[i]->CreateIfShown();
    for (std::size_t i = first; i < end; ++i)
        affected[i]->Reconcile();
    affected.resize(first);
}

void SceneObject::SpreadShown(std::vector<Component*>& affected)
{
    // If this flag stays, those below stay too. Switching off an object under a hidden parent
    // therefore sends nothing.
    if (shown == (active && !destroyed && parent->shown))
        return;
    shown = !shown;
    for (const auto& component : components)
        affected.push_back(component.get());
    for (SceneObject* child : children)
        child->SpreadShown(affected);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep)
{
    if (!newParent)
        newParent = &Scene::Instance().stage;
    if (newParent == parent || destroyed)
        return;
    // Moving an object below itself would close a loop in the tree, and walks up through the
    // parents would not end.
    if (newParent->IsWithin(*this) || newParent->destroyed)
        Fail("{} cannot become a child of {}", Path(), newParent->Path());

    if (keep == Keep::World) {
        // These three steps read the world pose through the old parent and so come before the
        // switch. A world scale of 6 under a parent of scale 2 becomes 3; on an axis where the new
        // parent is scaled to nothing, the local scale is kept.
        localScale = DivideScale(WorldScale(), newParent->WorldScale(), localScale);
        localPosition = newParent->ToLocal(Position());
        // Normalised so that rounding errors do not build up over many moves.
        localRotation = glm::normalize(Inverse(newParent->Rotation()) * Rotation());
    }
    std::erase(parent->children, this);
    parent = newParent;
    parent->children.push_back(this);
    // The cached matrices of the subtree were made with the old parent.
    MarkMoved();
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i]->OnReparent(keep == Keep::World);
    // Comes after OnReparent, so components know their new parent before they are shown or hidden
    // by it.
    UpdateShown();
}

SceneObject& SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        Fail("{} has no child number {}", Path(), index);
    return *children[index];
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (std::erase(parent->children, this) == 0)
        return;
    // The index counts the siblings without this object: of four children three remain, so 99 is
    // clamped to 3 and puts it last.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* child : children) {
        if (child->name != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // Siblings may share a name. If the rest of the path is not below this one, the search
        // goes on with the next of that name.
        if (SceneObject* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject& SceneObject::At(std::string_view path) const
{
    SceneObject* found = Find(path);
    if (!found)
        Fail("{} has no child \"{}\"", Path(), path);
    return *found;
}

Quat SceneObject::Rotation() const
{
    return Parent() ? parent->Rotation() * localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const
{
    // Multiplied axis by axis, without regard to rotations, so it is only approximate where a
    // turned object sits under an unevenly scaled one.
    return Parent() ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 value)
{
    SetLocalPosition(Parent() ? parent->ToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value)
{
    SetLocalRotation(Parent() ? Inverse(parent->Rotation()) * value : value);
}

void SceneObject::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const
{
    // Undone one level at a time, which stays finite where an object is scaled to nothing.
    const Vec3 inParent = Parent() ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in turn: an offset of 6 at scale 2 becomes 3, and an
    // axis scaled to nothing gives 0.
    return DivideScale(Inverse(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

void SceneObject::MarkMoved()
{
    // A marked object has a marked subtree, so repeated moves between two reads stop here.
    if (moved)
        return;
    moved = true;
    for (SceneObject* child : children)
        child->MarkMoved();
}

void SceneObject::UpdateWorldMatrix() const
{
    world = Compose(localPosition, localRotation, localScale);
    if (Parent())
        world = parent->WorldMatrix() * world;
    moved = false;
}

void SceneObject::Attach(std::unique_ptr<Component> component, Phase phase, Copier copier)
{
    // Reconcile reads all but the copier: the object decides whether callbacks are due, and the
    // phase decides which update list is joined. On a shown object OnCreate runs before Attach
    // returns.
    component->object = this;
    component->phase = phase;
    component->copy = copier;
    components.push_back(std::move(component));
    components.back()->Reconcile();
}

void SceneObject::FailMissing(const std::type_info& type) const
{
    // The demangled name is allocated with malloc, hence free as the deleter; it is null on
    // failure, and the raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    Fail("{} has no component {}", Path(), readable ? readable.get() : type.name());
}

} // namespace tide
