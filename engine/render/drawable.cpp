/*
 * Defaults for drawables: the transparent queue, and a sorting layer value that is looked up again
 * only when the name changes.
 */
#include "engine/render/drawable.h"

#include "engine/render/material.h"
#include "engine/scene/layers.h"

namespace tl {

int Drawable::RenderQueue() const { return Material::kTransparentQueue; }

int Drawable::SortingLayerValue() const {
  if (resolvedName_ != sortingLayerName) {
    resolvedName_ = sortingLayerName;
    resolvedValue_ = Layers::SortingLayerValue(sortingLayerName);
  }
  return resolvedValue_;
}

}  // namespace tl
