/*
 * Covers the description entry. The tests check its controller's outcomes and tags in concept mode
 * and its captions and Ñ key in each language. They also check exact-match Portuguese translation
 * of texts, the choice of enlarged layouts by screen size, and presets read from the terminal's
 * profile settings.
 */
#include "description/DescriptionController.h"
#include "description/DescriptionEntry.h"
#include "description/DescriptionLayout.h"
#include "description/DescriptionTexts.h"

#include "services/store/ConfigStore.h"
#include "services/store/SettingsCatalogue.h"
#include "support/TempShop.h"

#include <gtest/gtest.h>

using namespace description;
using Outcome = DescriptionController::Outcome;

// Accept and cancel change nothing outside concept mode; inside it they give the tags "1" and "0",
// while close gives Closed with an empty tag.
TEST(DescriptionController, AnswersOnlyInConceptMode) {
  DescriptionController outside(false, {});
  outside.accept();
  outside.cancel();
  EXPECT_EQ(outside.outcome(), Outcome::Open);
  EXPECT_EQ(outside.tag(), QString());

  DescriptionController accepted(false, {});
  accepted.setConceptMode(true);
  accepted.accept();
  EXPECT_EQ(accepted.outcome(), Outcome::Accepted);
  EXPECT_EQ(accepted.tag(), QStringLiteral("1"));

  DescriptionController cancelled(false, {});
  cancelled.setConceptMode(true);
  cancelled.cancel();
  EXPECT_EQ(cancelled.tag(), QStringLiteral("0"));

  DescriptionController closed(false, {});
  closed.setConceptMode(true);
  closed.close();
  EXPECT_EQ(closed.outcome(), Outcome::Closed);
  EXPECT_EQ(closed.tag(), QString());
}

TEST(DescriptionController, CaptionsAndTheEnyeKeyFollowTheLanguage) {
  DescriptionController spanish(false, {});
  EXPECT_EQ(spanish.prompt(), QStringLiteral("Concepto"));
  EXPECT_EQ(spanish.acceptCaption(), QStringLiteral("Aceptar"));
  spanish.pressKey(QStringLiteral("cmdÑ"));
  EXPECT_EQ(spanish.text(), QStringLiteral("Ñ"));

  DescriptionController portuguese(true, {});
  EXPECT_EQ(portuguese.prompt(), QStringLiteral("Conceito"));
  EXPECT_EQ(portuguese.acceptCaption(), QStringLiteral("Aceitar"));
  EXPECT_EQ(portuguese.cancelCaption(), QStringLiteral("Cancelar"));
  EXPECT_EQ(portuguese.keyboard().caption(QStringLiteral("cmdÑ")), QStringLiteral("Ç"));
  // Trace: Ñ types "Ç", Mayu switches to small letters, Ñ types "ç", A types "a", Borrar removes
  // it and O types "o", giving "Çço".
  for (const char* key : {"cmdÑ", "cmdMayu", "cmdÑ", "cmdA", "cmdBorrar", "cmdO"}) {
    portuguese.pressKey(QString::fromUtf8(key));
  }
  EXPECT_EQ(portuguese.text(), QStringLiteral("Çço"));
  EXPECT_EQ(portuguese.keyboard().caption(QStringLiteral("cmdÑ")), QStringLiteral("ç"));
}

TEST(DescriptionTexts, TranslateExactlyAndOnlyInPortugueseMode) {
  EXPECT_EQ(TranslateDescriptionText(QStringLiteral("NOTA COCINA"), true),
            QStringLiteral("Nota cozinha"));
  EXPECT_EQ(TranslateDescriptionText(QStringLiteral("USUARIO"), true),
            QStringLiteral("UTILIZADOR"));
  // Translation matches only the exact text, so a lowercase "usuario" stays as it is.
  EXPECT_EQ(TranslateDescriptionText(QStringLiteral("usuario"), true), QStringLiteral("usuario"));
  EXPECT_EQ(TranslateDescriptionText(QStringLiteral("Descripción"), false),
            QStringLiteral("Descripción"));
}

TEST(DescriptionLayout, ScreenSizesPickTheEnlargedLayouts) {
  struct Case {
    const char* width;
    const char* height;
    bool enlarged;
    bool enlargedMore;
  };
  // The cases fit enlarged from 1024x768 up and enlarged-more from 1280x900 up; empty or
  // non-numeric sizes give neither.
  const Case cases[] = {
      {"1280", "1024", true, true}, {"1024", "700", false, false}, {"1280", "800", true, false},
      {"1024", "768", true, false}, {"1920", "1080", true, true},  {"800", "1200", false, false},
      {"", "", false, false},       {"abc", "900", false, false},  {"1280", "900", true, true},
  };
  for (const Case& c : cases) {
    services::RunSettings run;
    run.screenWidth = QString::fromUtf8(c.width);
    run.screenHeight = QString::fromUtf8(c.height);
    const DescriptionLayout layout = DescriptionLayout::forRun(run);
    EXPECT_EQ(layout.enlarged, c.enlarged) << c.width << "x" << c.height;
    EXPECT_EQ(layout.enlargedMore, c.enlargedMore) << c.width << "x" << c.height;
  }
  // Key size grows with each layout step, from design to enlarged to enlarged-more.
  const int design = DescriptionLayout::forScreen(800, 600).keySize();
  const int enlarged = DescriptionLayout::forScreen(1024, 768).keySize();
  const int enlargedMore = DescriptionLayout::forScreen(1280, 900).keySize();
  EXPECT_GE(design, 40); // a finger still hits the keys of the design layout
  EXPECT_LT(design, enlarged);
  EXPECT_LT(enlarged, enlargedMore);
}

TEST(DescriptionPresets, ComeFromTheTerminalsSettingsAndAMissingOneIsAddedEmpty) {
  testing_support::TempShop shop;
  const services::StoreConnection& profile = shop.store().profile();
  services::SetConfigValue(profile, services::settings::DescriptionPreset.withSuffix("3"),
                           QStringLiteral(" sin sal"));
  DescriptionController controller(
      false, [&profile](int key) { return ReadDescriptionPreset(profile, key); });
  controller.setText(QStringLiteral("Menú"));
  controller.applyPreset(3);
  // Key 5 has no setting, so nothing is appended, but reading it adds an empty "DESCRIP F5" entry,
  // which is checked below.
  controller.applyPreset(5); // unset: nothing
  controller.applyPreset(9); // no such key
  // Only preset 3 applied, so "Menú" plus " sin sal".
  EXPECT_EQ(controller.text(), QStringLiteral("Menú sin sal"));
  const auto added = services::ReadConfigValue(profile, services::settings::GeneralGroup,
                                               QStringLiteral("DESCRIP F5"));
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(*added, QString());
}
