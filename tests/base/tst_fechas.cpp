/*
 * Checks the Spanish and English month and weekday names, the long written date and the conversion
 * of a typed date into the form used in statements. Qt Test pairs a test with its table by name,
 * so a slot and its _data partner must be renamed together. A table declares typed columns, adds
 * rows in that column order, and the test then runs once per row. An unknown number or an
 * impossible date is expected to give an empty text, not an error.
 */
#include "base/fechas.h"

#include <QtTest>

class tst_Fechas : public QObject {
    Q_OBJECT

private slots:
    // Spanish month names come padded with blanks for fixed-width columns: Enero has 5 letters and
    // gets 5 blanks to reach 10. October is the exception at 9 characters, 7 letters and 2 blanks,
    // and the row holds the function to that width. English names carry no padding.
    void monthNames_data()
    {
        QTest::addColumn<int>("mes");
        QTest::addColumn<bool>("espanol");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("January padded to ten") << 1 << true << "Enero     ";
        QTest::newRow("September fills ten") << 9 << true << "Septiembre";
        QTest::newRow("October keeps nine") << 10 << true << "Octubre  ";
        QTest::newRow("December") << 12 << true << "Diciembre ";
        QTest::newRow("English unpadded") << 5 << false << "May";
        QTest::newRow("English October") << 10 << false << "October";
        QTest::newRow("zero") << 0 << true << "";
        QTest::newRow("thirteen") << 13 << true << "";
        QTest::newRow("thirteen English") << 13 << false << "";
    }

    void monthNames()
    {
        QFETCH(int, mes);
        QFETCH(bool, espanol);
        QFETCH(QString, nombre);
        QCOMPARE(Funciones::NombreMes(mes, espanol), nombre);
    }

    // Days count from 1 for Sunday to 7 for Saturday, unlike QDate::dayOfWeek(), where Monday is 1
    // and Sunday 7.
    void weekdayNamesStartOnSunday_data()
    {
        QTest::addColumn<int>("dia");
        QTest::addColumn<bool>("espanol");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("Sunday") << 1 << true << "Domingo";
        QTest::newRow("Wednesday") << 4 << true << "Miercoles";
        QTest::newRow("Saturday") << 7 << true << "Sabado";
        QTest::newRow("English Sunday") << 1 << false << "Sunday";
        QTest::newRow("English Saturday") << 7 << false << "Saturday";
        QTest::newRow("zero") << 0 << true << "";
        QTest::newRow("eight") << 8 << false << "";
    }

    void weekdayNamesStartOnSunday()
    {
        QFETCH(int, dia);
        QFETCH(bool, espanol);
        QFETCH(QString, nombre);
        QCOMPARE(Funciones::NombreDia(dia, espanol), nombre);
    }

    void longDate_data()
    {
        QTest::addColumn<QDate>("fecha");
        QTest::addColumn<QString>("texto");
        QTest::newRow("Monday") << QDate(2024, 3, 4) << "Lunes, 4 de Marzo de 2024";
        // Octubre is padded when NombreMes returns it, so this row fails if those blanks reach the
        // sentence.
        QTest::newRow("Sunday, names trimmed") << QDate(2024, 10, 27) << "Domingo, 27 de Octubre de 2024";
        QTest::newRow("Saturday") << QDate(2025, 2, 1) << "Sabado, 1 de Febrero de 2025";
    }

    void longDate()
    {
        QFETCH(QDate, fecha);
        QFETCH(QString, texto);
        QCOMPARE(Funciones::FechaLarga(fecha), texto);
    }

    // The typed text is day first with a four-digit year, and the result carries an English month
    // abbreviation: 31-12-1999 must give DEC, not DIC.
    void typedDateForStatements_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("slashes") << "05/03/2024" << "05-MAR-2024";
        QTest::newRow("dashes") << "31-12-1999" << "31-DEC-1999";
        QTest::newRow("leap day") << "29/02/2024" << "29-FEB-2024";
        QTest::newRow("no leap day") << "29/02/2023" << "";
        QTest::newRow("31 February") << "31/02/2024" << "";
        QTest::newRow("month 13") << "05/13/2024" << "";
        QTest::newRow("month 0") << "05/00/2024" << "";
        QTest::newRow("empty mask") << "  /  /    " << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("letters") << "aa/bb/cccc" << "";
        QTest::newRow("short year") << "05/03/24" << "";
    }

    void typedDateForStatements()
    {
        QFETCH(QString, texto);
        QFETCH(QString, resultado);
        QCOMPARE(Funciones::FormatearFechaSQL(texto), resultado);
    }
};

QTEST_APPLESS_MAIN(tst_Fechas)
#include "tst_fechas.moc"
