#pragma once
#include <QString>

// The FEL counter ticket of format 250 on the point-of-sale receipt printer ([POS] PRNFACTURAS), 40
// characters a line: issuer, receptor, the certifier's series and number, the lines, total, amount paid
// and change, the authorization with its QR code, the cashier and the store's closing lines.
namespace FormatosFacturas {

// Prints one certified invoice's ticket. A step that reads the document (its lines, total, payment,
// authorization or QR code) failing drops the whole ticket and shows one "Error" box naming the step:
// a fiscal ticket is never printed without a part of it. Answers whether the ticket was sent.
// The fixed texts are settings: Parametros "Formato250Certificador" (the certifier's name and tax
// number), "Formato250Telefono" and "Formato250Correo" (the store's customer service).
bool ImprimirFormato250(const QString& serie, int numero);

}  // namespace FormatosFacturas
