/*
 * The text is stored before the window is activated, so that the window's OnEnable finds it ready
 * to copy into its label.
 */
#include "shell/bases/simple_informer.hpp"

#include "engine/ui/label.hpp"

namespace shell {

void SimpleInformer::ShowInfo(const std::string& text) {
  currentText = text;
  informerWindow->SetActive(true);
}

void SimpleInformerWindow::BtnOk() {
  if (SimpleInformer::Instance) SimpleInformer::Instance->BtnOk();
}

void SimpleInformerWindow::OnEnable() {
  if (SimpleInformer::Instance && textLabel) textLabel->SetText(SimpleInformer::Instance->currentText);
}

}  // namespace shell
