/*
 * Checks the small text helpers: reading numbers, padding fields, filtering keys, validating
 * e-mail addresses, splitting bar codes, searching lists and taking the folder out of a path. Most
 * tests are tables in which a row isolates one rule or one edge. Two ways of refusing input
 * appear: the key filters set the key to zero and the validators return false, while padding and
 * bar codes throw std::invalid_argument. The helpers are called without their namespace.
 */
#include "base/texto.h"

#include <QtTest>
#include <stdexcept>

using namespace Funciones;

namespace {
// Takes the key by value and lets the filter change that copy through its reference, so the
// outcome can be compared as a plain return value.
int filtrar(void (*f)(int&), int tecla)
{
    f(tecla);
    return tecla;
}
}  // namespace

// Several slots differ from the function they test only in the first letter, such as validarEmail
// and ValidarEmail. With the same spelling, the slot would hide the function inside this class.
class tst_Texto : public QObject {
    Q_OBJECT

private slots:
    // Commas and blanks are dropped before reading, which is why 12,5 gives 125 and not 12.5.
    // Reading then stops at the first character that cannot continue the number: 1.2.3 gives 1.2,
    // and Q 10 gives 0 because it stops at once.
    void aNumeroReadsTheLeadingNumber_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("numero");
        QTest::newRow("thousands comma") << QStringLiteral("1,234.50") << 1234.5;
        QTest::newRow("trailing letters") << QStringLiteral("12abc") << 12.0;
        QTest::newRow("letters only") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QStringLiteral("") << 0.0;
        QTest::newRow("blanks inside") << QStringLiteral(" 1 2 3 ") << 123.0;
        QTest::newRow("negative") << QStringLiteral("-45.25") << -45.25;
        QTest::newRow("plus sign") << QStringLiteral("+7") << 7.0;
        QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
        QTest::newRow("exponent") << QStringLiteral("1.5E+2") << 150.0;
        // An exponent without digits is ignored and the number before it still counts.
        QTest::newRow("dangling exponent") << QStringLiteral("3e") << 3.0;
        QTest::newRow("second point stops") << QStringLiteral("1.2.3") << 1.2;
        QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
        QTest::newRow("currency prefix") << QStringLiteral("Q 10") << 0.0;
        QTest::newRow("comma as decimal is dropped") << QStringLiteral("12,5") << 125.0;
    }
    void aNumeroReadsTheLeadingNumber()
    {
        QFETCH(QString, texto);
        QFETCH(double, numero);
        QCOMPARE(ANumero(texto), numero);
    }

    void aNumeroOfVariants()
    {
        QCOMPARE(ANumero(QVariant()), 0.0);
        // A variant built from a type alone is valid but null, a different state from the empty
        // variant above. Both must count as 0.
        QCOMPARE(ANumero(QVariant(QMetaType::fromType<QString>())), 0.0);
        QCOMPARE(ANumero(QVariant(42)), 42.0);
        QCOMPARE(ANumero(QVariant(2.5)), 2.5);
        QCOMPARE(ANumero(QVariant(QStringLiteral("1,000"))), 1000.0);
    }

    // Spain writes the decimal part after a comma, so a reader that followed the default locale
    // would not take 3.75 as meant.
    void aNumeroIgnoresTheLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        const double n = ANumero(QStringLiteral("3.75"));
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and later tests would run under the Spanish locale.
        QLocale::setDefault(before);
        QCOMPARE(n, 3.75);
    }

    // The value is trimmed first and then filled up to the width: " 12 " becomes 12 and receives
    // three blanks for a width of 5. Only a capital D puts them after the text; an empty side or a
    // small d puts them in front.
    void rellenarPadsTheTrimmedText_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QString>("lado");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("D left-aligns") << QStringLiteral(" 12 ") << 5 << QStringLiteral("D") << QStringLiteral("12   ");
        QTest::newRow("I right-aligns") << QStringLiteral(" 12 ") << 5 << QStringLiteral("I") << QStringLiteral("   12");
        QTest::newRow("empty side right-aligns") << QStringLiteral("ab") << 3 << QString() << QStringLiteral(" ab");
        QTest::newRow("small d is not D") << QStringLiteral("ab") << 3 << QStringLiteral("d") << QStringLiteral(" ab");
        QTest::newRow("exact width") << QStringLiteral("abc") << 3 << QStringLiteral("D") << QStringLiteral("abc");
        QTest::newRow("empty text") << QString() << 2 << QStringLiteral("D") << QStringLiteral("  ");
        QTest::newRow("inner blanks kept") << QStringLiteral("a b") << 4 << QStringLiteral("D") << QStringLiteral("a b ");
    }
    void rellenarPadsTheTrimmedText()
    {
        QFETCH(QString, valor);
        QFETCH(int, ancho);
        QFETCH(QString, lado);
        QFETCH(QString, resultado);
        QCOMPARE(Rellenar(valor, ancho, lado), resultado);
    }

    // A text that does not fit is refused and not cut. The width is compared after trimming, so
    // nine characters with four outer blanks still fit in 5.
    void rellenarRefusesATextWiderThanTheField()
    {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Rellenar(QStringLiteral("abcdef"), 5, QStringLiteral("D")));
        // Outer blanks do not count against the width.
        QCOMPARE(Rellenar(QStringLiteral("  abcde  "), 5, QStringLiteral("D")), QStringLiteral("abcde"));
    }

    void siNuloAndUltimoEspacio()
    {
        QCOMPARE(SiNulo(QVariant(), QStringLiteral("x")).toString(), QStringLiteral("x"));
        // A null variant of type int also reads as 0 through toInt(), so the replacement 5 shows
        // that the null state was noticed.
        QCOMPARE(SiNulo(QVariant(QMetaType::fromType<int>()), 5).toInt(), 5);
        // "" and 0 are values, not Null.
        QCOMPARE(SiNulo(QStringLiteral(""), QStringLiteral("x")).toString(), QStringLiteral(""));
        QCOMPARE(SiNulo(0, 9).toInt(), 0);

        // Positions count from 1: the blank before OLIVA is the tenth character. That leaves 0
        // free to mean that there is no blank, and a blank in first place gives 1.
        QCOMPARE(UltimoEspacio(QStringLiteral("ACEITE DE OLIVA")), 10);
        QCOMPARE(UltimoEspacio(QStringLiteral("ACEITE")), 0);
        QCOMPARE(UltimoEspacio(QString()), 0);
        QCOMPARE(UltimoEspacio(QStringLiteral(" ")), 1);
    }

    // Each row names a filter, the key that goes in and the key expected out, where 0 means the
    // key was swallowed. SoloNumeros also lets the point and the codes 13 and 27 through, which
    // SoloDigitos does not do for the point and 13. The case filters swallow nothing in these
    // rows; what they do not convert comes back unchanged.
    void keyFilters_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("resultado");
        // In Latin-1, 241 and 209 are ñ and Ñ, which are converted both ways, while 233, é, is
        // left alone. The characters @ and [ sit directly before A and after Z, so they catch a
        // range that is one too wide.
        const struct { const char* f; int in; int out; } casos[] = {
            {"SoloDigitos", '0', '0'}, {"SoloDigitos", '9', '9'}, {"SoloDigitos", 8, 8},
            {"SoloDigitos", '.', 0}, {"SoloDigitos", 13, 0}, {"SoloDigitos", 'a', 0}, {"SoloDigitos", '-', 0},
            {"SoloNumeros", '5', '5'}, {"SoloNumeros", '.', '.'}, {"SoloNumeros", 8, 8}, {"SoloNumeros", 13, 13},
            {"SoloNumeros", 27, 27}, {"SoloNumeros", ',', 0}, {"SoloNumeros", '-', 0}, {"SoloNumeros", 'x', 0},
            {"AMayusculas", 'a', 'A'}, {"AMayusculas", 'z', 'Z'}, {"AMayusculas", 241, 209}, {"AMayusculas", 'A', 'A'},
            {"AMayusculas", '1', '1'}, {"AMayusculas", 233, 233},
            {"AMinusculas", 'A', 'a'}, {"AMinusculas", 'Z', 'z'}, {"AMinusculas", 209, 241}, {"AMinusculas", 'a', 'a'},
            {"AMinusculas", '@', '@'}, {"AMinusculas", '[', '['},
        };
        // The row name is made of filter and key code, for example "SoloDigitos 46", so a failure
        // points to its entry.
        for (const auto& c : casos)
            QTest::addRow("%s %d", c.f, c.in) << QString::fromLatin1(c.f) << c.in << c.out;
    }
    void keyFilters()
    {
        QFETCH(QString, filtro);
        QFETCH(int, tecla);
        QFETCH(int, resultado);
        // The table carries the filter as text, which is turned into a function pointer here. The
        // last branch takes any other name as AMinusculas, so a new filter needs a branch of its
        // own.
        void (*f)(int&) = filtro == QLatin1String("SoloDigitos")   ? SoloDigitos
                          : filtro == QLatin1String("SoloNumeros") ? SoloNumeros
                          : filtro == QLatin1String("AMayusculas") ? AMayusculas
                                                                   : AMinusculas;
        QCOMPARE(filtrar(f, tecla), resultado);
    }

    void unSoloPuntoLetsOnlyTheFirstPointThrough()
    {
        int tecla = '.';
        UnSoloPunto(QStringLiteral("12"), tecla);
        QCOMPARE(tecla, int('.'));
        // The key is still a point after the first call, which let it through. This time the text
        // already has one, so the key must become 0.
        UnSoloPunto(QStringLiteral("12.5"), tecla);
        QCOMPARE(tecla, 0);
        tecla = '7';
        // Other keys pass whether or not the text has a point.
        UnSoloPunto(QStringLiteral("12.5"), tecla);
        QCOMPARE(tecla, int('7'));
    }

    // The shortest accepted address has six characters: one before the at sign, one after it, the
    // point and two more. Most refused rows break a single rule, such as a second at sign, two
    // points in a row or a point next to the at sign.
    void validarEmail_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::newRow("shortest valid") << QStringLiteral("a@b.co") << true;
        QTest::newRow("usual") << QStringLiteral("ventas_1.sur-2@empresa.com.gt") << true;
        QTest::newRow("too short") << QStringLiteral("a@b.") << false;
        QTest::newRow("short after trimming") << QStringLiteral("  a@bc  ") << false;
        QTest::newRow("no at") << QStringLiteral("ab.com") << false;
        QTest::newRow("at first") << QStringLiteral("@abc.com") << false;
        QTest::newRow("at last") << QStringLiteral("abc.com@") << false;
        QTest::newRow("two ats") << QStringLiteral("a@b@c.com") << false;
        QTest::newRow("no point") << QStringLiteral("abc@comx") << false;
        QTest::newRow("point only before at") << QStringLiteral("a.b@comx") << false;
        QTest::newRow("point right after at") << QStringLiteral("a@.com") << false;
        QTest::newRow("point right before at") << QStringLiteral("a.@b.com") << false;
        QTest::newRow("one char after last point") << QStringLiteral("a@b.c") << false;
        // With seven characters this address is longer than the shortest valid one, so it is
        // refused for its one-letter ending and not for its length.
        QTest::newRow("one char after last point, longer") << QStringLiteral("ab@cd.e") << false;
        QTest::newRow("leading point") << QStringLiteral(".a@b.com") << false;
        QTest::newRow("trailing point") << QStringLiteral("a@b.com.") << false;
        QTest::newRow("blank inside") << QStringLiteral("a b@c.com") << false;
        // Outer blanks are refused, not trimmed away, so a caller has to trim typed text before
        // asking.
        QTest::newRow("outer blank") << QStringLiteral(" ab@c.com") << false;
        QTest::newRow("two points") << QStringLiteral("a..b@c.com") << false;
        QTest::newRow("two points in domain") << QStringLiteral("ab@c..com") << false;
        QTest::newRow("accented letter") << QString::fromUtf8("peña@c.com") << false;
        QTest::newRow("plus sign") << QStringLiteral("a+b@c.com") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void validarEmail()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QCOMPARE(ValidarEmail(texto), valido);
    }

    // The code is read from the right: one final character that belongs to neither part, six
    // digits for the batch, and whatever precedes them for the presentation. So 12340000567 splits
    // into 1234, 000056 and 7, giving 1234 and 56. The final character may be a letter.
    void parteCodigoBarra_data()
    {
        QTest::addColumn<QString>("barra");
        QTest::addColumn<qint64>("presentacion");
        QTest::addColumn<qint64>("lote");
        QTest::newRow("usual") << QStringLiteral("12340000567") << qint64(1234) << qint64(56);
        QTest::newRow("one-digit presentation") << QStringLiteral("91234569") << qint64(9) << qint64(123456);
        QTest::newRow("final letter") << QStringLiteral("70000001X") << qint64(70) << qint64(1);
        QTest::newRow("leading zeros") << QStringLiteral("0050000000") << qint64(5) << qint64(0);
    }
    void parteCodigoBarra()
    {
        QFETCH(QString, barra);
        QFETCH(qint64, presentacion);
        QFETCH(qint64, lote);
        QCOMPARE(ParteCodigoBarra(barra, 1), presentacion);
        QCOMPARE(ParteCodigoBarra(barra, 2), lote);
    }

    // Part 1 asks for the presentation and part 2 for the batch; other part numbers are refused.
    void parteCodigoBarraRefusesBadInput_data()
    {
        QTest::addColumn<QString>("barra");
        QTest::addColumn<int>("parte");
        QTest::newRow("letter in digits") << QStringLiteral("12A40000567") << 1;
        QTest::newRow("letter in batch") << QStringLiteral("1234000X567") << 2;
        // Seven characters are used up by the batch and the final character, so no presentation is
        // left.
        QTest::newRow("only batch digits") << QStringLiteral("0000561") << 1;
        QTest::newRow("empty") << QString() << 2;
        // The blank falls among the six batch digits although part 1 is asked for, so the whole
        // code is checked and not just the requested part.
        QTest::newRow("blank") << QStringLiteral("1234 000567") << 1;
        QTest::newRow("parte 0") << QStringLiteral("12340000567") << 0;
        QTest::newRow("parte 3") << QStringLiteral("12340000567") << 3;
        // The presentation has more digits than the nineteen a qint64 can hold, and must be
        // refused instead of wrapping around.
        QTest::newRow("overflowing presentation") << QStringLiteral("99999999999999999999999000001X") << 1;
    }
    void parteCodigoBarraRefusesBadInput()
    {
        QFETCH(QString, barra);
        QFETCH(int, parte);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ParteCodigoBarra(barra, parte));
    }

    // The list is compared piece by piece between commas, with letter case and blanks counting: in
    // "A, B" the second piece is a blank and B. An empty list counts as one empty piece, and a
    // trailing comma adds another, so an empty value is found in both.
    void enLista_data()
    {
        QTest::addColumn<QString>("lista");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("esta");
        QTest::newRow("last element") << QStringLiteral("A,B") << QStringLiteral("B") << true;
        QTest::newRow("first element") << QStringLiteral("A,B") << QStringLiteral("A") << true;
        QTest::newRow("case counts") << QStringLiteral("A,B") << QStringLiteral("b") << false;
        QTest::newRow("empty value") << QStringLiteral("A,B") << QString() << false;
        QTest::newRow("no partial match") << QStringLiteral("AB,C") << QStringLiteral("A") << false;
        QTest::newRow("blanks count") << QStringLiteral("A, B") << QStringLiteral("B") << false;
        QTest::newRow("empty list, empty value") << QString() << QString() << true;
        QTest::newRow("empty list, value") << QString() << QStringLiteral("A") << false;
        QTest::newRow("empty middle element") << QStringLiteral("A,,B") << QString() << true;
        QTest::newRow("trailing comma") << QStringLiteral("A,") << QString() << true;
    }
    void enLista()
    {
        QFETCH(QString, lista);
        QFETCH(QString, valor);
        QFETCH(bool, esta);
        QCOMPARE(EnLista(lista, valor), esta);
    }

    // The folder keeps its final separator, so a file name can be appended directly. Both kinds of
    // slash count on every platform, and the last one of either kind ends the folder; a bare name
    // has no folder and gives an empty text.
    void carpetaDeRuta_data()
    {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("bare name") << QStringLiteral("factura.pdf") << QString();
        QTest::newRow("backslashes") << QStringLiteral("C:\\Xop\\Ventas\\f.pdf") << QStringLiteral("C:\\Xop\\Ventas\\");
        QTest::newRow("slashes") << QStringLiteral("/home/xop/f.pdf") << QStringLiteral("/home/xop/");
        QTest::newRow("mixed, last wins") << QStringLiteral("a\\b/c\\d.txt") << QStringLiteral("a\\b/c\\");
        QTest::newRow("trailing separator") << QStringLiteral("/tmp/") << QStringLiteral("/tmp/");
        QTest::newRow("empty") << QString() << QString();
    }
    void carpetaDeRuta()
    {
        QFETCH(QString, ruta);
        QFETCH(QString, carpeta);
        QCOMPARE(CarpetaDeRuta(ruta), carpeta);
    }

    void agregarLineaEndsWithCrLf()
    {
        // The line end goes after the added line, not before it, so starting from an empty text
        // leaves no blank line at the top.
        QString t = AgregarLinea(QString(), QStringLiteral("<a>"));
        t = AgregarLinea(t, QStringLiteral("</a>"));
        QCOMPARE(t, QStringLiteral("<a>\r\n</a>\r\n"));
        // An empty line still adds its line end.
        QCOMPARE(AgregarLinea(QStringLiteral("x"), QString()), QStringLiteral("x\r\n"));
    }

    void instalacionValidaNIT_data()
    {
        QTest::addColumn<int>("instalacion");
        QTest::addColumn<bool>("valida");
        // The accepted numbers are 1, 2, 3 and 5. The loop runs from 0 to 7 so that the gap at 4
        // and the values just outside are checked too.
        for (int i = 0; i <= 7; ++i) QTest::addRow("%d", i) << i << (i == 1 || i == 2 || i == 3 || i == 5);
    }
    void instalacionValidaNIT()
    {
        QFETCH(int, instalacion);
        QFETCH(bool, valida);
        QCOMPARE(InstalacionValidaNIT(instalacion), valida);
    }
};

// Runs with a QCoreApplication and no graphical one, so the tests need no display.
QTEST_GUILESS_MAIN(tst_Texto)
#include "tst_texto.moc"
