/*
 * Copies a live object tree in two passes inside a temporary scene, then moves the result to where
 * it belongs. Build makes the objects and components and maps each original to its copy,
 * CopyFields fills in the declared fields using that map, and Place sets the final placement and
 * hands over ownership. The passes cannot be merged: a field may refer to a component further down
 * the tree, whose copy does not exist until Build has finished.
 */
#include "platform/scene/object_copy.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/log/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace pw {

class ObjectCopier {
public:
    explicit ObjectCopier(Scene& staging) : staging_(staging) {}

    // Pass one: the objects and their components, fields still at their defaults.
    GameObject* Build(const GameObject& original, GameObject* parent) {
        std::unique_ptr<GameObject> owned(new GameObject());
        GameObject* go = owned.get();
        go->name = original.name;
        go->tag = original.tag;
        go->layer = original.layer;
        go->activeSelf_ = original.activeSelf_;
        go->scene_ = &staging_;
        // Ownership moves to the parent, or to the staging scene for the top object. `go` stays
        // valid because moving the unique_ptr does not move the object.
        go->parent_ = parent;
        (parent ? parent->children_ : staging_.roots_).push_back(std::move(owned));
        auto t = std::unique_ptr<Transform>(new Transform());
        go->transform_ = t.get();
        // The transform is made and mapped by hand ahead of the other components, which is why the
        // loop below skips the original's transform.
        go->Attach(std::move(t), nullptr, 0);
        Transform* from = original.transform();
        go->transform_->SetLocalPosition(from->localPosition());
        go->transform_->SetLocalRotation(from->localRotation());
        go->transform_->SetLocalScale(from->localScale());
        map_.Add(&original, go);
        map_.Add(from, go->transform_);

        for (auto& c : original.components()) {
            if (c.get() == from) continue;
            const TypeInfo* type = c->typeInfo();
            // A component left out here gets no entry in the map and no pair, so pass two never
            // touches it.
            if (!type || !type->create) {
                Log::Warning("Copy of '" + original.name + "' leaves out a component that " +
                             "cannot be made from data (" +
                             (type ? type->name : std::string("unregistered")) + ")");
                continue;
            }
            Component* copy = go->AddComponent(*type);
            copy->SetEnabled(c->enabled());
            map_.Add(c.get(), copy);
            pairs_.emplace_back(c.get(), copy);
        }
        // Children are built in the original's order, so the copy keeps the sibling order.
        for (auto& child : original.children()) Build(*child, go);
        return go;
    }

    // Pass two: every declared field, base types' fields included, with the map complete.
    void CopyFields() {
        for (auto& [from, to] : pairs_)
            for (const TypeInfo* type = from->typeInfo(); type; type = type->baseInfo())
                for (const FieldInfo& f : type->fields)
                    if (f.copy) f.copy(*to, *from, map_);
    }

    // Hands the staged copy to `target` (under `parent` when given) with its local placement
    // already final, and only then brings it to life.
    static void Place(Scene& staging, GameObject* copy, Scene& target, Transform* parent,
                      Vector3 worldPosition, Quaternion worldRotation, Vector3 worldScale) {
        // Build was called once with a null parent, so the copy is the only staged root.
        std::unique_ptr<GameObject> owned = std::move(staging.roots_.front());
        // Moving out left an empty pointer in the list. It has to go, or the staging scene's
        // destructor would try to destroy a root that is no longer there.
        staging.roots_.clear();
        Transform* t = copy->transform();
        if (parent) {
            const Vector3 ps = parent->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale
            // of 0 the 6 is kept, as no local value could produce it.
            auto div = [](float a, float b) { return b == 0 ? a : a / b; };
            t->SetLocalPosition(parent->InverseTransformPoint(worldPosition));
            // World rotation is the parent's times the local one, so the parent's inverse goes on
            // the left.
            t->SetLocalRotation(Quaternion::Inverse(parent->rotation()) * worldRotation);
            t->SetLocalScale(
                {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
            copy->parent_ = parent->gameObject();
            parent->gameObject()->children_.push_back(std::move(owned));
        } else {
            t->SetLocalPosition(worldPosition);
            t->SetLocalRotation(worldRotation);
            t->SetLocalScale(worldScale);
            copy->parent_ = nullptr;
            target.roots_.push_back(std::move(owned));
        }
        copy->SetSceneRecursive(&target);
        // Runs last, when scene, parent, owner and placement are all set. A root is treated as if
        // it had an active parent.
        copy->RefreshHierarchy(parent ? parent->gameObject()->activeInHierarchy() : true);
    }

private:
    Scene& staging_;
    CopyMap map_;
    std::vector<std::pair<const Component*, Component*>> pairs_;
};

GameObject* CopyObject(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    // The parent's scene wins over the original's, and the active scene is the last resort.
    // Without any of them nothing is built.
    Scene* target = parent ? parent->gameObject()->scene() : original->scene();
    if (!target) target = Engine::Current().activeScene();
    if (!target) return nullptr;
    const Transform* from = original->transform();
    Scene staging("copy:" + original->name, -1);
    ObjectCopier copier(staging);
    GameObject* copy = copier.Build(*original, nullptr);
    copier.CopyFields();
    // The placement is read from the original, because the staged copy has only local values and
    // lacks the original's parents.
    ObjectCopier::Place(staging, copy, *target, parent, from->position(), from->rotation(),
                        from->lossyScale());
    return copy;
}

}  // namespace pw
