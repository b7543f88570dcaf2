#include "invoice/form/ClientButton.h"
#include "invoice/form/NoClientEntry.h"
#include "invoice/page/DesignPage.h"

#include "FakeSettings.h"
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace invoice;

namespace {

// Answers the hand-over with a prepared answer (nullopt: closed without accepting) and keeps what
// it was given.
class ScriptedClientEntry : public ClientEntry {
 public:
  std::optional<ClientEntryAnswer> answer;
  std::vector<ClientEntryBoxes> asked;

  std::optional<ClientEntryAnswer> ask(const ClientEntryBoxes& boxes) override {
    asked.push_back(boxes);
    return answer;
  }
};

class ClientButtonTest : public ::testing::Test {
 protected:
  ClientButtonTest() : page(CreateDesignPage()) {}

  void setClient(const QString& first, const QString& fourth) {
    box(0) = first;
    box(1) = QStringLiteral("Nombre");
    box(2) = QStringLiteral("Calle");
    box(3) = fourth;
  }
  QString& box(int row) {
    return page.at(ArrayElementName(QStringLiteral("txtCliente"), row)).text;
  }

  FakeSettings settings;
  testing_support::FakeDialogs dialogs;
  ScriptedClientEntry entry;
  PageModel page;
};

TEST_F(ClientButtonTest, HandsTheBoxesOverAndPutsTheAnswerBack) {
  struct Case {
    const char* name;
    bool portuguese;
    const char* fourthBox;
    const char* sentFourth;
    const char* sentExtra;
    const char* answeredFourth;
    const char* fourthAfter;
  };
  const Case cases[] = {
      {"Spanish keeps the parenthesis", false, "Madrid (Centro)", "Madrid (Centro)", "", "Sevilla",
       "Sevilla"},
      {"Spanish takes the answer whole", false, "Madrid", "Madrid", "", "Vigo·|·ES", "Vigo·|·ES"},
      {"Portuguese country travels apart", true, "Lisboa (PT)", "Lisboa", "PT", "Porto·|·ES",
       "Porto (ES)"},
      {"Portuguese round trip stays as it was", true, "Lisboa (PT)", "Lisboa", "PT", "Lisboa·|·PT",
       "Lisboa (PT)"},
      {"Portuguese without country", true, "Braga", "Braga", "", "Faro·|·", "Faro"},
      {"Portuguese answer without separator", true, "", "", "", "Faro", "Faro"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    entry.asked.clear();
    setClient(QStringLiteral("501234567"), QString::fromUtf8(c.fourthBox));
    entry.answer = ClientEntryAnswer{
        {QStringLiteral("509876543"), QStringLiteral("Rita"), QStringLiteral("Rua Nova 2")},
        QString::fromUtf8(c.answeredFourth)};
    ClientButton button(settings, dialogs, entry, c.portuguese);

    EXPECT_EQ(button.press(page), ClientButtonOutcome::Accepted);

    ASSERT_EQ(entry.asked.size(), 1u);
    const ClientEntryBoxes& sent = entry.asked.front();
    EXPECT_EQ(sent.lines,
              (std::array<QString, 4>{QStringLiteral("501234567"), QStringLiteral("Nombre"),
                                      QStringLiteral("Calle"), QString::fromUtf8(c.sentFourth)}));
    EXPECT_EQ(sent.extra, QString::fromUtf8(c.sentExtra));
    EXPECT_EQ(box(0), QStringLiteral("509876543"));
    EXPECT_EQ(box(1), QStringLiteral("Rita"));
    EXPECT_EQ(box(2), QStringLiteral("Rua Nova 2"));
    EXPECT_EQ(box(3), QString::fromUtf8(c.fourthAfter));
    EXPECT_EQ(button.lastFourthAnswer(), QString::fromUtf8(c.answeredFourth));
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ClientButtonTest, ClosingTheFormKeepsTheBoxesAndTheLastAnswer) {
  setClient(QStringLiteral("600111222"), QStringLiteral("Madrid"));
  entry.answer = ClientEntryAnswer{{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")},
                                   QStringLiteral("Toledo")};
  ClientButton button(settings, dialogs, entry, false);
  ASSERT_EQ(button.press(page), ClientButtonOutcome::Accepted);
  setClient(QStringLiteral("600111222"), QStringLiteral("Madrid"));

  entry.answer.reset();
  EXPECT_EQ(button.press(page), ClientButtonOutcome::Cancelled);
  NoClientEntry none;
  EXPECT_EQ(ClientButton(settings, dialogs, none, false).press(page),
            ClientButtonOutcome::Cancelled);

  EXPECT_EQ(box(0), QStringLiteral("600111222"));
  EXPECT_EQ(box(3), QStringLiteral("Madrid"));
  EXPECT_EQ(button.lastFourthAnswer(), QStringLiteral("Toledo"));
}

TEST_F(ClientButtonTest, ShopThatForbidsChangesIsToldAndTheFormStaysClosed) {
  settings.values.insert(QStringLiteral("NO ALTERAR"), QStringLiteral("S"));
  setClient(QStringLiteral("600111222"), QStringLiteral("Madrid"));
  entry.answer = ClientEntryAnswer{{QStringLiteral("x")}, QStringLiteral("y")};
  EXPECT_EQ(ClientButton(settings, dialogs, entry, false).press(page),
            ClientButtonOutcome::Refused);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, services::MessageKind::Critical);
  EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("A4/A5"));
  EXPECT_EQ(dialogs.shown[0].prompt, QStringLiteral("No se puede alterar una venta ya grabada."));
  EXPECT_TRUE(entry.asked.empty());
  EXPECT_EQ(box(0), QStringLiteral("600111222"));
}

} // namespace
