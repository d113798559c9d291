/*
 * Answers a screen reader for a control's native window by wrapping the system's standard client
 * accessible object in one that takes name, role and state from the form model. accessibleObject
 * builds the system object, wraps it and hands the wrapper out through LresultFromObject. The
 * wrapper passes every other IAccessible and IDispatch call straight to the system object. For
 * each question it looks the control up again from the window through ControlView::of, and gives
 * the system's answer when no view is found or the question is about a child. A window that
 * windowItem reports as a radio item is answered as one item of its group rather than as the group
 * itself.
 */
#include "frontends/win32/accessible_object.h"

#include <oleacc.h>

#include <cstddef>
#include <optional>
#include <string>

#include "forms/accessibility.h"
#include "forms/control.h"
#include "forms/controls.h"
#include "frontends/win32/control_tags.h"
#include "frontends/win32/control_view.h"
#include "frontends/win32/wide_text.h"

namespace tavi::frontends::win32 {

namespace {

// Maps a model control kind to the role reported for the control's own window; a value with no
// case falls through to the generic client role.
long roleOf(forms::ControlKind kind) {
  switch (kind) {
    case forms::ControlKind::Button:
      return ROLE_SYSTEM_PUSHBUTTON;
    case forms::ControlKind::CheckBox:
      return ROLE_SYSTEM_CHECKBUTTON;
    case forms::ControlKind::RadioGroup:
    case forms::ControlKind::Panel:
      return ROLE_SYSTEM_GROUPING;
    case forms::ControlKind::Edit:
    case forms::ControlKind::Memo:
      return ROLE_SYSTEM_TEXT;
    case forms::ControlKind::ScrollBar:
      return ROLE_SYSTEM_SCROLLBAR;
    case forms::ControlKind::Label:
      return ROLE_SYSTEM_STATICTEXT;
    case forms::ControlKind::Picture:
      return ROLE_SYSTEM_GRAPHIC;
    case forms::ControlKind::ProgressBar:
      return ROLE_SYSTEM_PROGRESSBAR;
  }
  return ROLE_SYSTEM_CLIENT;
}

// The system reads the native window; the model knows what it stands for.
long adjustedState(const forms::Control& control, long state) {
  // Read-only comes from the model; focusable is taken away from a control the model never gives
  // keyboard focus, even when the native window reported it.
  if (forms::accessibleReadOnly(control)) state |= STATE_SYSTEM_READONLY;
  if (!control.takesKeyboardFocus()) state &= ~STATE_SYSTEM_FOCUSABLE;
  // When accessiblePressed gives no value, the checked and pressed bits stay as the system
  // reported them.
  if (const std::optional<bool> pressed = forms::accessiblePressed(control)) {
    // A switch is a button held down while on, not a box with a tick.
    state &= ~(STATE_SYSTEM_CHECKED | STATE_SYSTEM_PRESSED);
    // Example: a switch that is on, reported by the system as CHECKED, becomes PRESSED; one that
    // is off has both bits cleared.
    if (*pressed) state |= STATE_SYSTEM_PRESSED;
  }
  return state;
}

// Only a VT_I4 variant holding CHILDID_SELF asks about the window itself; the callers hand any
// other child id, or a variant of another type, to the system object.
bool isSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// COM interfaces have no virtual destructor: Release ends the object, never a delete through
// the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The system's object with the control's name and role for the window itself; everything
// else, children included, is the system's. The control is looked up at every question: a
// screen reader may keep the object after the window is gone.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over one reference to system, which Release gives back when this object's own count
  // reaches zero; the count starts at 1 for the creator.
  NamedAccessible(HWND window, IAccessible* system) : window_(window), system_(system) {}
  NamedAccessible(const NamedAccessible&) = delete;
  NamedAccessible& operator=(const NamedAccessible&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    // These three identities are answered with the wrapper so that name, role and state pass
    // through it; the AddRef covers the reference the caller now holds.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    // Further interfaces (IEnumVARIANT for the children) are the system object's own.
    return system_->QueryInterface(id, object);
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is copied before delete, because the member can't be read once the object is gone.
    const ULONG left = --references_;
    if (left == 0) {
      system_->Release();
      delete this;  // COM's own lifetime rule: the object ends with its last reference
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return system_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_->GetIDsOfNames(id, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override {
    return system_->Invoke(member, id, locale, flags, parameters, result, exception, argumentError);
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Non-negative when this window is tagged as one item of a radio group, negative for an
    // ordinary control window.
    const int item = windowItem(window_);
    // An item window is named from its group at that index, and the control's own window from the
    // model's accessible name; a child id, or a window no longer backed by a view, is left to the
    // system.
    const forms::Control* control =
        isSelf(child) ? (item >= 0 ? group() : this->control()) : nullptr;
    if (control == nullptr) return system_->get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    const std::wstring text =
        widen(item >= 0 ? forms::accessibleItemName(static_cast<const forms::RadioGroup&>(*control),
                                                    static_cast<std::size_t>(item))
                        : forms::accessibleName(*control));
    *name = text.empty() ? nullptr : SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return text.empty() ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return system_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // control() answers only for the view's own window, so an item's window has to be handled
    // here, before that lookup.
    if (isSelf(child) && windowItem(window_) >= 0 && group() != nullptr) {
      if (role == nullptr) return E_POINTER;
      // Not every system knows a radio button's window for what it is.
      role->vt = VT_I4;
      role->lVal = ROLE_SYSTEM_RADIOBUTTON;
      return S_OK;
    }
    const forms::Control* control = isSelf(child) ? this->control() : nullptr;
    if (control == nullptr) return system_->get_accRole(child, role);
    if (role == nullptr) return E_POINTER;
    role->vt = VT_I4;
    // Example: a Memo is reported as ROLE_SYSTEM_TEXT and a Panel as ROLE_SYSTEM_GROUPING.
    role->lVal = roleOf(forms::accessibleKind(*control));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The system's state is fetched first for every question, so the model only adjusts bits of a
    // state the system produced; a failure or a non-integer variant is returned as it came.
    const HRESULT result = system_->get_accState(child, state);
    const int item = windowItem(window_);
    if (isSelf(child) && item >= 0 && group() != nullptr && SUCCEEDED(result) && state != nullptr &&
        state->vt == VT_I4) {
      const auto& radio = static_cast<const forms::RadioGroup&>(*group());
      // Each item takes the focus from the arrows; the chosen one is checked.
      state->lVal |= STATE_SYSTEM_FOCUSABLE;
      // Example: with itemIndex 2, the window tagged 2 gets CHECKED and the windows tagged 0 and 1
      // have it cleared.
      state->lVal = radio.itemIndex() == item ? state->lVal | STATE_SYSTEM_CHECKED
                                              : state->lVal & ~STATE_SYSTEM_CHECKED;
      return result;
    }
    const forms::Control* control = isSelf(child) ? this->control() : nullptr;
    if (control == nullptr || FAILED(result) || state == nullptr || state->vt != VT_I4) {
      return result;
    }
    state->lVal = adjustedState(*control, state->lVal);
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return system_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return system_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return system_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return system_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return system_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

 private:
  // Private, so that only Release ends the object.
  ~NamedAccessible() = default;

  // Null when the window has no view, or when the view's own window is a different one, as for a
  // radio item's window.
  const forms::Control* control() const {
    const ControlView* widget = ControlView::of(window_);
    return widget != nullptr && widget->hwnd() == window_ ? &widget->control() : nullptr;
  }
  // The radio group that an item's window belongs to; the system knows the item's role.
  const forms::Control* group() const {
    // Non-null for any window whose view belongs to a radio group, the group's own window
    // included; callers check windowItem to tell an item from the group.
    const ControlView* widget = ControlView::of(window_);
    return widget != nullptr && widget->control().kind() == forms::ControlKind::RadioGroup
               ? &widget->control()
               : nullptr;
  }

  // Looked up afresh at each call: once the window is destroyed its view property is removed, the
  // lookups give null and the system answers.
  HWND window_;
  IAccessible* system_;
  // The creator's reference; accessibleObject drops it right after handing the object out.
  ULONG references_ = 1;
};

#pragma GCC diagnostic pop

}  // namespace

// Returns 0 when the system object can't be made, so the window procedure falls back to its
// default handling.
LRESULT accessibleObject(HWND window, WPARAM flags) {
  IAccessible* system = nullptr;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&system)))) {
    return 0;
  }
  auto* named = new NamedAccessible(window, system);  // owned by its COM references
  // LresultFromObject takes its own reference for the client, so the creator's reference is
  // released next; if nothing else holds the object, that release ends it and its system object.
  const LRESULT result = LresultFromObject(__uuidof(IAccessible), flags, named);
  named->Release();
  return result;
}

}  // namespace tavi::frontends::win32
