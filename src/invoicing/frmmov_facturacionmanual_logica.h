#pragma once
#include <QDate>
#include <QString>
#include <optional>

// What the manual-numbering form checks before it sends anything.
namespace frmMov_FacturacionManualLogica {

inline const QString kTitulo = QStringLiteral("Facturacion Manual");
inline const QString kFechaInvalida = QStringLiteral("Ingrese una fecha valida");
inline const QString kNumeroInvalido = QStringLiteral("Ingrese un numero valildo");

// The invoice number typed: the digits it starts with (thousands separators and blanks dropped), so
// "12abc" is 12; 0 when it starts with none or they do not fit a number.
qint64 NumeroDe(const QString& texto);

// The number and date to send, or the message that stops the form (the date is checked first).
struct Envio {
    qint64 numero = 0;
    QDate fecha;
};
struct Revision {
    std::optional<Envio> envio;
    QString aviso;
};
Revision Revisar(const std::optional<QDate>& fecha, const QString& numero);

}  // namespace frmMov_FacturacionManualLogica
