/*
 * Builds a Qt widget for each control of a model form and keeps the widgets in step with it. The
 * constructor makes one view per control in creation order, indexes each by its control, then
 * moves each into its panel's widget. sync compares the form's revision and an invalidation flag
 * against the last pass. When either differs, it updates the window, fits captions, syncs every
 * view, then applies visibility and focus. Stacking and tab chaining happen only on the first
 * pass. Request counters copied from the form let a repeated show or centre take effect.
 */
#include "frontends/qt/form_view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <algorithm>
#include <filesystem>

#include "forms/controls.h"
#include "frontends/qt/colors.h"
#include "frontends/qt/control_views.h"
#include "platform/platform.h"

namespace tavi::frontends::qt {

namespace {

// Counts the panels above a control: 0 at the top level, 2 inside a panel that is itself inside a
// panel.
int depth(const forms::Control& control) {
  int levels = 0;
  for (const forms::Panel* panel = control.parent(); panel != nullptr; panel = panel->parent())
    ++levels;
  return levels;
}

// Labels and pictures are painted on their parent, beneath every windowed control.
bool paintedOnParent(const forms::Control& control) {
  return control.kind() == forms::ControlKind::Label ||
         control.kind() == forms::ControlKind::Picture;
}

}  // namespace

FormView::FormView(forms::Form& form, InputSink& input, const FontResolver& fonts,
                   const platform::Platform& platform, QWidget* owner,
                   std::function<void()> closeRequested)
    : form_(form),
      fonts_(fonts),
      platform_(platform),
      window_(std::make_unique<FormWindow>(std::move(closeRequested), owner)) {
  window_->setObjectName(QString::fromStdString(form.name()));
  for (forms::Control* control : form.controls()) {
    auto view = makeView(*control, *window_, input);
    view->widget().setObjectName(QString::fromStdString(control->name()));
    byControl_.emplace(control, view.get());
    views_.push_back(std::move(view));
  }
  for (const auto& view : views_) {
    if (const forms::Panel* panel = view->control().parent()) {
      // Reparenting runs after every view exists, so a panel's widget is found whatever its place
      // in creation order.
      if (ControlView* holder = this->view(*panel)) view->widget().setParent(&holder->widget());
    }
  }
}

FormView::~FormView() {
  // Children before the panels that hold them: a panel's widget deletes what it still holds.
  std::stable_sort(views_.begin(), views_.end(), [](const auto& a, const auto& b) {
    return depth(a->control()) > depth(b->control());
  });
  views_.clear();
}

ControlView* FormView::view(const forms::Control& control) const {
  const auto found = byControl_.find(&control);
  return found == byControl_.end() ? nullptr : found->second;
}

void FormView::invalidate(const forms::Control& control) {
  if (ControlView* changed = view(control)) {
    changed->invalidate();
    invalidated_ = true;
  }
}

void FormView::sync() {
  const bool first = !syncedRevision_;
  if (!first && *syncedRevision_ == form_.revision() && !invalidated_) return;
  syncedRevision_ = form_.revision();
  invalidated_ = false;

  const Scale scale = Scale::of(form_.pixelsPerInch());
  // A new scale or form font forces every view to restyle.
  const bool restyle = first || scale != scale_ || form_.font() != font_;
  scale_ = scale;
  font_ = form_.font();
  syncWindow(restyle);
  const ViewStyle style{scale_, fonts_};
  std::vector<forms::CaptionRoom> rooms = fitCaptions();
  // A changed count marks every room as changed and stops rooms_[i] being read out of range; on
  // the first pass rooms_ is empty.
  const bool moved = rooms_.size() != rooms.size();
  for (std::size_t i = 0; i < views_.size(); ++i) {
    const bool roomChanged =
        moved || rooms_[i].rect != rooms[i].rect || rooms_[i].text != rooms[i].text;
    views_[i]->sync(style, rooms[i], restyle || roomChanged);
    views_[i]->syncAccessibleName();
  }
  rooms_ = std::move(rooms);
  if (first) stackAndChainWidgets();
  syncVisibility();
  syncFocus();
}

std::vector<forms::CaptionRoom> FormView::fitCaptions() const {
  return forms::fitCaptions(form_, [this](const forms::Control& control, std::string_view text) {
    const ControlView* shown = view(control);
    // A control without a view reports its own design rect as its text size.
    if (shown == nullptr) return forms::TextSize{control.rect().width, control.rect().height};
    const QFont font = fonts_.font(control.font(), scale_);
    const QSize size = shown->captionSize(
        font, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
        scale_.px(control.rect().width));
    // Measured pixels are converted back to design units for the model's fitting.
    return forms::TextSize{scale_.design(size.width()), scale_.design(size.height())};
  });
}

void FormView::syncWindow(bool restyle) {
  const QString title = QString::fromStdString(form_.caption());
  if (window_->windowTitle() != title) window_->setWindowTitle(title);
  const QSize size(scale_.px(form_.clientWidth()), scale_.px(form_.clientHeight()));
  // The minimum size is checked too, because setFixedSize sets both.
  if (window_->size() != size || window_->minimumSize() != size) window_->setFixedSize(size);
  if (restyle) window_->setFont(fonts_.font(form_.font(), scale_));

  const QColor colour = toQColor(form_.color(), QApplication::palette());
  // Also runs when auto-fill is off, as on the first pass; an invalid colour leaves the default
  // palette's window colour.
  if (window_->palette().color(QPalette::Window) != colour || !window_->autoFillBackground()) {
    QPalette palette;
    if (colour.isValid()) palette.setColor(QPalette::Window, colour);
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
  }
  syncIcon();
}

void FormView::syncIcon() {
  // iconFile_ starts unset, so the first call always sets an icon, even an empty one.
  if (iconFile_ == form_.iconFile()) return;
  iconFile_ = form_.iconFile();
  QIcon icon;
  if (!iconFile_->empty()) {
    const std::filesystem::path path = platform_.nativePath(*iconFile_);
    std::error_code error;
    // A missing file or a filesystem error leaves the icon empty instead of throwing.
    if (std::filesystem::is_regular_file(path, error)) {
      icon = QIcon(QString::fromStdString(path.native()));
    }
  }
  // An empty icon gives the window the program's default icon.
  window_->setWindowIcon(icon);
}

void FormView::stackAndChainWidgets() {
  for (const auto& view : views_) {
    // Painted controls are raised first and windowed ones after, so windowed controls end on top;
    // within each group, later views end higher.
    if (paintedOnParent(view->control())) view->widget().raise();
  }
  for (const auto& view : views_) {
    if (!paintedOnParent(view->control())) view->widget().raise();
  }
  // Tab goes where the model says, whatever the order the widgets were made in.
  QWidget* previous = nullptr;
  for (const forms::Control* control : form_.tabOrder()) {
    ControlView* stop = view(*control);
    if (stop == nullptr) continue;
    QWidget* next = &stop->focusTarget();
    // Consecutive stops are chained pairwise; a control without a view is skipped, and the chain
    // links its neighbours.
    if (previous != nullptr) QWidget::setTabOrder(previous, next);
    previous = next;
  }
}

void FormView::syncVisibility() {
  if (!form_.visible()) {
    if (!window_->isHidden()) window_->hide();
    return;
  }
  // A window is centred when the model asks, and the first time it appears.
  if (!placed_ || form_.centreRequests() != centreRequests_) centreOnScreen();
  placed_ = true;
  centreRequests_ = form_.centreRequests();
  if (window_->isHidden() || form_.showRequests() != showRequests_) {
    // A minimized window is restored to its normal state rather than shown as is.
    if (window_->isMinimized()) {
      window_->showNormal();
    } else {
      window_->show();
    }
    window_->raise();
    window_->activateWindow();
  }
  showRequests_ = form_.showRequests();
}

void FormView::centreOnScreen() {
  QScreen* screen = window_->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize frame = window_->frameGeometry().size();
  // For an available area 1920x1040 at the origin and a frame of 800x600, the window moves to
  // (560, 220).
  window_->move(area.left() + (area.width() - frame.width()) / 2,
                area.top() + (area.height() - frame.height()) / 2);
}

void FormView::syncFocus() {
  const forms::Control* focused = form_.focused();
  // A hidden form does not take the native focus.
  if (focused == nullptr || !form_.visible()) return;
  ControlView* target = view(*focused);
  if (target == nullptr) return;
  QWidget& native = target->focusTarget();
  if (window_->focusWidget() == &native) return;
  // A hidden or disabled target keeps the model's focus but leaves the native focus where it is.
  if (native.isVisibleTo(window_.get()) && native.isEnabled())
    native.setFocus(Qt::OtherFocusReason);
}

}  // namespace tavi::frontends::qt
