#pragma once
// How the host finds the modal forms the engine asks for: the program (App)
// registers an opener per form, so a new window adds no include or case to the host.

#include <functional>
#include <map>

#include "engine/Host.h"

class QWidget;

namespace tavro {

class FormRegistry {
 public:
  // Opens the form modally over `parent` and returns when it has closed.
  using Opener = std::function<void(QWidget* parent)>;

  void Add(Form form, Opener open) { openers_[form] = std::move(open); }
  // False when no opener was registered for the form.
  bool Open(Form form, QWidget* parent) const {
    const auto found = openers_.find(form);
    if (found == openers_.end()) return false;
    found->second(parent);
    return true;
  }

  // Registers `form` to open a modal window of type W built from the arguments and
  // the parent, e.g. Register<AskNameForm>(Form::AskName, topTen) builds
  // AskNameForm(topTen, parent). The arguments must outlive the registry.
  template <class W, class... Args>
  void Register(Form form, Args&... args) {
    Add(form, [&args...](QWidget* parent) {
      W window(args..., parent);
      window.exec();
    });
  }

 private:
  std::map<Form, Opener> openers_;
};

}  // namespace tavro
