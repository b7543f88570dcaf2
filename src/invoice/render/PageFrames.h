#pragma once

namespace invoice {

class PageModel;
class SettingsSource;

// The shop's settings for boxes and frames on the printed page, each on with "S".
struct FrameSettings {
  bool biggerTotal = false;    // the total and its currency sign 4 points larger
  bool noHeaderBoxes = false;  // number, date and time without their own border
  bool noClientBoxes = false;  // client lines without their own border
  bool noCompanyBoxes = false; // company lines without their own border
  bool noFootBoxes = false;    // tax bands and totals without their own border
  bool clientFrame = false;    // one frame around the client block
  bool clientFrameBold = false;
  bool companyFrame = false; // one frame around the company block
  bool companyFrameBold = false;
  bool letterhead = false;  // printed letterhead paper: the header frame stays hidden...
  bool headerFrame = false; // ...unless the shop asks for one around number, date and time
  bool headerFrameBold = false;

  static FrameSettings read(const SettingsSource& settings);
};

// Turns the frame settings into borders and frame lines before each printed sheet. The client
// frame is Line1..Line4, the company frame Line5..Line8 and the header frame Line9..Line12 (left,
// top, right, bottom). Running it again before the next sheet changes nothing more: the total
// grows once, not once per sheet.
class PageFrames {
 public:
  static constexpr int ThinWidth = 1;
  static constexpr int BoldWidth = 3;

  explicit PageFrames(FrameSettings settings) : m_settings(settings) {}

  void apply(PageModel& page);

 private:
  FrameSettings m_settings;
  bool m_totalEnlarged = false;
};

} // namespace invoice
