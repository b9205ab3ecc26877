// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image view: a widget that shows a layer stack composed bottom to top at scale 1, over black,
// and hands mouse clicks to the layer they were pressed on. Everything it shows
// lives in the stack, so whatever draws there can be tested without this widget.

#include <functional>

#include <QWidget>

#include "Bitmap32.h"
#include "LayerStack.h"

namespace candora {

class LayeredImageView : public QWidget {
public:
  explicit LayeredImageView(QWidget* parent = nullptr);

  LayerStack& layers() { return layers_; }
  const LayerStack& layers() const { return layers_; }

  // Called after every change of the view's size (the first showing included).
  void setOnResize(std::function<void()> handler) { onResize_ = std::move(handler); }

  // The device pixel ratio the stack is composed at: the layers' locations are in device pixels,
  // and the picture is shown with that ratio so Qt does not scale it. Taken from the widget when
  // made; a move to a screen of another ratio takes the new one and then calls the handler, after
  // which the owner redraws its layers at that ratio.
  double composeRatio() const { return ratio_; }
  void setComposeRatio(double ratio);
  void setOnDevicePixelRatioChange(std::function<void()> handler) { onRatioChange_ = std::move(handler); }

  // The picture the view shows at its current size, in device pixels.
  Bitmap32 compose() const;

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void composeInto(Bitmap32& target) const;
  // Takes the widget's ratio when it differs from the one composed at; whether it did.
  bool followScreenRatio();
  int32_t toDevice(double logical) const;

  // What shows where no layer covers the view.
  static constexpr Color32 kBackground = Color32(0xFF000000);

  LayerStack layers_;
  Bitmap32 canvas_;
  std::function<void()> onResize_;
  std::function<void()> onRatioChange_;
  double ratio_ = 1.0;
};

}  // namespace candora
