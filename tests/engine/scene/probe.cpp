/*
 * Keeps one diary text for all probes and registers the fields and methods that scene data and
 * Invoke reach by name.
 */
#include "tests/engine/scene/probe.h"

#include "engine/core/describe.h"
#include "engine/core/static.h"

namespace tl {
namespace {

Static<std::string> diary;

}  // namespace

REGISTER_TYPE(Probe, MonoBehaviour);

void Probe::Describe(Type<Probe>& type) {
  type.Field("number", &Probe::number)
      .Field("other", &Probe::other)
      .Field("onPoke", &Probe::onPoke)
      .Method("Note", &Probe::Note)
      .Method(
          "Ring", +[](Probe& self) { self.Note("Ring"); });
}

std::string Probe::TakeDiary() { return std::exchange(*diary, ""); }

void Probe::Note(const std::string& what) {
  *diary += gameObject->name + "." + what + " ";
  // The entry is written before listeners run, so it stays even if one throws or destroys the
  // object.
  Called.Raise(what);
}

}  // namespace tl
