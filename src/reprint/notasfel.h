#pragma once

// The FEL credit and debit note prints of the certifier profiles YK01 (arNCNDSandrel), GZ01 (arNCNDKOLT),
// JW01 (arNCNDJW) and OSKL (arNCNDOstrel). Each takes the id of a certified note, reads its print record
// (xopGetFacturas2020 '03' with lines, '11' single value), makes the QR code of the certifier's public
// report of the note, fills both copies of the form and prints the page without a dialog on the invoice
// printer (Vexa.ini PRNFACTURAS of the invoice's series, else of [FAC], else the current printer; or to
// MV_PRINT_PDF_DIR). A note that cannot be read, a QR code that cannot be made or a print that fails is
// told to the user and prints nothing; the answer is then false.
namespace reprint {

// The prints of the note form and of its reprint window.
namespace NotasCredito {
bool FelNCNDYK(int idNcr);
bool FelNCNDGZ(int idNcr);
// Carries the cancelled stamp as a page watermark when the note's Estado is "A", none otherwise.
bool FelNCNDJW(int idNcr);
bool FelNCNDOstrel(int idNcr);
}  // namespace NotasCredito

// The same prints for the credit note of a re-invoicing (there is no OSKL one). Its JW01 print never
// carries the cancelled stamp, also after the note form printed a cancelled note.
namespace Refacturaciones {
bool FelNCNDYK(int idNcr);
bool FelNCNDGZ(int idNcr);
bool FelNCNDJW(int idNcr);
}  // namespace Refacturaciones

}  // namespace reprint
