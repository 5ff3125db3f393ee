#pragma once
#include "base/decimal.h"

#include <QString>
#include <QVariant>

// Text, number and key helpers every window and printed layout relies on. Their rules are exact on
// purpose: entry boxes and fixed-width layouts depend on them character by character.
namespace Funciones {

// Displayed text to a number: Null or "" -> 0; every "," is dropped, blanks are ignored and the
// leading number of the rest is read with "." as the decimal point (sign and exponent allowed),
// whatever the locale. No leading number -> 0.
double ANumero(const QString& valor);
double ANumero(const QVariant& valor);
// The same reading, exactly: for amounts typed or shown in a box ("1,234.50" -> 1234.50). A number
// beyond the exact range (an exponent too large) reads as 0.
base::Decimal ADecimal(const QString& valor);

// The text without outer blanks, padded with blanks to `ancho` characters: lado "D" puts the blanks
// after the text, anything else before it. Throws std::invalid_argument when the text does not fit.
QString Rellenar(const QString& valor, int ancho, const QString& lado);

// porDefecto when valor is Null (or invalid), else valor.
QVariant SiNulo(const QVariant& valor, const QVariant& porDefecto);

// Position, from 1, of the last blank; 0 when there is none.
int UltimoEspacio(const QString& texto);

// Key codes a box's filter sees (the typed character's code, or one of these).
inline constexpr int kTeclaRetroceso = 8;
inline constexpr int kTeclaEnter = 13;
inline constexpr int kTeclaEsc = 27;
inline constexpr int kTeclaPunto = 46;

// Key filters: they change the code in place; 0 swallows the key.
// "0".."9" and Backspace.
void SoloDigitos(int& tecla);
// "0".."9", ".", Backspace, Enter and Esc.
void SoloNumeros(int& tecla);
// A "." when the box's text (before the key) already holds one becomes 0.
void UnSoloPunto(const QString& texto, int& tecla);
// "a".."z" and "ñ" to capitals.
void AMayusculas(int& tecla);
// "A".."Z" and "Ñ" to small letters.
void AMinusculas(int& tecla);

bool ValidarEmail(const QString& texto);

// The counter's own article barcode: presentation digits, a 6-digit batch, one final character.
// parte 1 -> presentation (IdPresentacion), parte 2 -> batch (IdLote). Throws std::invalid_argument
// for a code that is not digits before its final character, or a parte other than 1 or 2.
qint64 ParteCodigoBarra(const QString& barra, int parte);

// True when valor equals one element of the comma-separated lista exactly (case counts).
bool EnLista(const QString& lista, const QString& valor);

// The path up to and including its last "\" or "/"; "" for a bare file name.
QString CarpetaDeRuta(const QString& ruta);

// texto + linea + CR LF.
QString AgregarLinea(const QString& texto, const QString& linea);

// Installations whose sales check the customer's tax number (with gIdAgencia "gt"): the session's
// installation number (gIdInstalacion) is 1, 2, 3 or 5.
bool InstalacionValidaNIT(int instalacion);

}  // namespace Funciones
