#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

class InputField;
class Text;

/// For testers: starts the regulation on any device, shows its state and makes trial purchases.
class AntiAddictionStatusPanel : public MonoBehaviour {
 public:
  Ref<InputField> amountInput;  // fen
  Ref<Text> stateText;

  void Begin();
  void TestPurchase();
  void ResetAll();
  void Refresh();

  static void Describe(Type<AntiAddictionStatusPanel>& type);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace tl
