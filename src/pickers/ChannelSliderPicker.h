#pragma once
// The common design of the channel sliders (hue, red, green, blue, value): three
// channel values, one of which the slider edits (its own channel, 0..N) while the other
// two stay fixed, a gradient picture of the own channel over its whole range computed
// with the fixed channels, and the color of the three as SelectedColor.
//
// Own-channel changes only move the indicator; fixed-channel changes rebuild the
// picture. Positions: ChannelToPos(v) = Round((L - 12) / N * v) (reversed on vertical
// strips whose top is the maximum), kept within 0..L - PosReserve; PosToChannel is the
// inverse, clamped to 0..N. A control of 12 pixels or less along the strip maps every
// value to position 0 and every position to 0.

#include <QString>

#include "core/Color.h"
#include "pickers/mbTrackBarPicker.h"
#include "platform/Bitmap32.h"

class TChannelSliderPicker : public TmbTrackBarPicker {
  Q_OBJECT
 public:
  // The color of the three channels, snapped while WebSafe.
  TColor SelectedColor() const;
  // Sets all three channels from C (snapped first while WebSafe) and raises OnChange
  // once, whether or not anything changed.
  void SetSelectedColor(TColor C);

  int ChannelToPos(int Value) const;
  int PosToChannel(int Pos) const;

  const TBitmap32& GradientBitmap() const { return gradient_; }
  // Rebuilds the gradient picture for the fixed channels, layout and WebSafe.
  void BuildGradient();

  // A reader says the name and the own channel's value: "Hue slider, 210".
  QString AccessibleValue() const override { return QString::number(channels_[design_.Own]); }
  bool AccessibleRange(int& Value, int& Min, int& Max) const override;

  // What tells the five sliders apart.
  enum TChannelModel { cmHSV, cmRGB };
  struct TChannelDesign {
    TChannelModel Model;
    int Own;                 // index of the edited channel among the three
    int Top;                 // N: 360 for hue, 255 otherwise
    int PictureLength;       // gradient positions: 360, 256 or 255
    bool TopIsMax;           // vertical strips show N at the top (the arrow keys follow it)
    const char* Placeholder; // the one hint placeholder, e.g. "%r"
    int WriteOrder[3];       // order in which SelectedColor sets the channels
  };

 protected:
  TChannelSliderPicker(QWidget* Parent, const TChannelDesign& Design, int C0, int C1, int C2,
                       TTrackBarLayout InitialLayout, int InitialWidth, int InitialHeight, const char* Hint);

  int Channel(int Index) const { return channels_[Index]; }
  void SetChannel(int Index, int Value);

  void CreateWnd() override;
  void DoAction(SliderAction Action) override;
  int CurrentArrowPos() const override { return ChannelToPos(channels_[design_.Own]); }
  QString BuildHintText() const override;

 private:
  static int RangeTop(TChannelModel Model, int Index) { return Model == cmHSV && Index == 0 ? 360 : 255; }
  TColor ColorOf(int C0, int C1, int C2) const;
  void SetOwn(int Value) { SetChannel(design_.Own, Value); }
  bool Reversed() const { return design_.TopIsMax && Layout() == lyVertical; }

  TChannelDesign design_;
  int channels_[3];
  TBitmap32 gradient_;
};
