#pragma once
#include "db/statement.h"
#include "print/report/report.h"

#include <QDate>
#include <QString>
#include <memory>

// "REPORTE DE SALDOS POR ANTIGÜEDAD": a customer's receivables aged by due date, grouped by customer
// with its credit days and limit, a running balance, and the customer's totals. Landscape, 720-twip
// margins. Filled by the credit approval's "Saldo" and by the customer information's balance pane.
namespace layouts {

class arInfo_Antik : public print::report::Report {
public:
    arInfo_Antik();
};

// xopAntik for one customer and currency as of the server's date ("yyyy-MM-dd").
db::Statement SentenciaAntik(const QString& cliente, const QString& moneda, const QDate& fecha);

// The layout's single instance filled with `sentencia`: the company, "MONEDA: " and the currency text,
// "AL: " and the date in capitals, the login and the logo.
std::shared_ptr<arInfo_Antik> LlenarAntik(const db::Statement& sentencia, const QString& textoMoneda, const QDate& fecha);

// The customer's balance by age in one currency as of the server's date, previewed (never printed
// without the user asking the preview).
void VistaSaldoPorAntiguedad(const QString& cliente, const QString& moneda, const QString& textoMoneda);

}  // namespace layouts
