#pragma once

namespace invoice {

class PageModel;

// Numbers and signs an older Portuguese sale as a cash-sale document before it is printed,
// rewriting the page's title, number, date and time.
class PrintJobConversion {
 public:
  virtual ~PrintJobConversion() = default;
  virtual void convert(PageModel& page) = 0;
};

// Until Portuguese documents are converted: the sale prints as it was loaded.
class NoPrintJobConversion : public PrintJobConversion {
 public:
  void convert(PageModel&) override {}
};

} // namespace invoice
