#include "engine/core/static.h"

namespace tl {
namespace {

StaticBase* newest = nullptr;

}  // namespace

void StaticBase::Enlist() { older_ = std::exchange(newest, this); }

void StaticBase::ResetAll() {
  // A value's destructor may bring another static to life; that one is then next in line.
  while (newest) std::exchange(newest, newest->older_)->Reset();
}

}  // namespace tl
