#include "db/recordset.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <algorithm>
#include <new>
#include <optional>

namespace db {

namespace {
enum : unsigned { kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701,
                  kMoney = 790, kNumeric = 1700, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184 };

int cifras(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// "yyyy-MM-dd" as the server writes it, read by its digits: a report reads a date or two in every row,
// and the general parsers cost more than the rest of the row.
QDate fechaServidor(const char* d, int n)
{
    if (n < 10 || d[4] != '-' || d[7] != '-') return {};
    const int y = cifras(d, 4), m = cifras(d + 5, 2), dia = cifras(d + 8, 2);
    if (y < 0 || m < 0 || dia < 0) return {};
    return QDate(y, m, dia);
}

// "yyyy-MM-dd HH:mm:ss" with its decimals of a second (to the millisecond, rounded as the general parser
// rounds them) and an optional zone suffix, by its digits; any other form is left to the general parser.
std::optional<QDateTime> marcaServidor(const char* d, int n)
{
    if (n < 19 || d[10] != ' ' || d[13] != ':' || d[16] != ':') return std::nullopt;
    const QDate fecha = fechaServidor(d, n);
    const int h = cifras(d + 11, 2), mi = cifras(d + 14, 2), se = cifras(d + 17, 2);
    if (!fecha.isValid() || h < 0 || mi < 0 || se < 0) return std::nullopt;
    int i = 19, ms = 0;
    if (i < n && d[i] == '.') {
        int k = 0;
        qint64 fraccion = 0, escala = 1;
        for (++i; i < n && d[i] >= '0' && d[i] <= '9'; ++i, ++k) {
            fraccion = fraccion * 10 + (d[i] - '0');
            escala *= 10;
        }
        if (k == 0 || k > 9) return std::nullopt;
        ms = std::min(qRound(double(fraccion) * 1000.0 / double(escala)), 999);
    }
    if (i < n && d[i] != '+' && d[i] != '-') return std::nullopt;
    const QTime hora(h, mi, se, ms);
    if (!hora.isValid()) return std::nullopt;
    return QDateTime(fecha, hora);
}

// A money column as the server writes it ("$1,234.56", "-$0.50", "($7.00)" by its lc_monetary): the
// digits and the point, the currency sign and the grouping dropped.
base::Decimal dinero(const char* d, int n)
{
    QString t;
    bool negativo = false;
    for (int i = 0; i < n; ++i) {
        const char c = d[i];
        if ((c >= '0' && c <= '9') || c == '.') t += QLatin1Char(c);
        else if (c == '-' || c == '(') negativo = true;
    }
    const auto v = base::Decimal::leer(t);
    if (!v) throw Error(QStringLiteral("El valor no es un numero: %1").arg(QString::fromUtf8(d, n)));
    return negativo ? -*v : *v;
}
}

QString Field::toString() const
{
    if (null_) return QString();
    if (type_ == kBool) return (data_ && data_[0] == 't') ? QStringLiteral("1") : QStringLiteral("0");
    return QString::fromUtf8(data_, length_);
}

qint64 Field::toInt() const
{
    if (null_) return 0;
    if (type_ == kBool) return data_[0] == 't' ? 1 : 0;
    if (type_ == kNumeric || type_ == kMoney) return toDecimal().redondeado(0, base::Redondeo::MitadArriba).entero();
    const QByteArray b = QByteArray::fromRawData(data_, length_).trimmed();
    bool ok = false;
    qint64 v = b.toLongLong(&ok);
    if (ok) return v;
    // A decimal read as a whole number rounds, as the original's variant conversion did.
    double d = b.toDouble(&ok);
    return ok ? qint64(d < 0 ? d - 0.5 : d + 0.5) : 0;
}

double Field::toDouble() const
{
    if (null_) return 0.0;
    if (type_ == kBool) return data_[0] == 't' ? 1.0 : 0.0;
    return QByteArray::fromRawData(data_, length_).trimmed().toDouble();
}

base::Decimal Field::toDecimal() const
{
    if (null_) return {};
    if (type_ == kBool) return data_[0] == 't' ? 1 : 0;
    if (type_ == kMoney) return dinero(data_, length_);
    const auto d = base::Decimal::leer(QString::fromLatin1(data_, length_));
    if (!d) throw Error(QStringLiteral("El valor no es un numero: %1").arg(QString::fromUtf8(data_, length_)));
    return *d;
}

bool Field::toBool() const
{
    if (null_) return false;
    if (type_ == kBool) return data_[0] == 't';
    const QString s = toString().trimmed();
    return !(s.isEmpty() || s == QLatin1String("0") || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
             || s.compare(QLatin1String("f"), Qt::CaseInsensitive) == 0);
}

QDate Field::toDate() const
{
    if (null_) return {};
    if (length_ >= 10) {
        const QDate d = fechaServidor(data_, length_);
        if (d.isValid()) return d;
    }
    return QDate::fromString(QString::fromLatin1(data_, std::min(length_, 10)), QStringLiteral("yyyy-MM-dd"));
}

QDateTime Field::toDateTime() const
{
    if (null_) return {};
    if (const auto rapida = marcaServidor(data_, length_)) return *rapida;
    QString s = QString::fromLatin1(data_, length_);
    if (s.size() == 10) return QDateTime(toDate(), QTime(0, 0));
    // Drop a time-zone suffix: the client shows the server's wall-clock time.
    static const QRegularExpression zona(QStringLiteral("[+-]\\d\\d(:?\\d\\d)?$"));
    const int tz = s.indexOf(zona, 19);
    if (tz > 0) s.truncate(tz);
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(s.replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODateWithMs);
    return dt;
}

QByteArray Field::toBytes() const
{
    if (null_) return {};
    if (type_ != kBytea) return QByteArray(data_, length_);
    size_t n = 0;
    unsigned char* raw = PQunescapeBytea(reinterpret_cast<const unsigned char*>(data_), &n);
    QByteArray out(reinterpret_cast<const char*>(raw), qsizetype(n));
    PQfreemem(raw);
    return out;
}

bool Field::isNumeric() const
{
    switch (type_) {
    case kInt2: case kInt4: case kInt8: case kFloat4: case kFloat8: case kNumeric: case kMoney: return true;
    default: return false;
    }
}

QVariant Field::toVariant() const
{
    if (null_) return {};
    switch (type_) {
    case kInt2: case kInt4: case kInt8: return toInt();
    // A float column is binary on the server already; an exact one stays exact.
    case kFloat4: case kFloat8: return toDouble();
    // The number, not the column's scale, which is the layout's to show: a workbook gets 40, not 40.00.
    case kNumeric: case kMoney: return QVariant::fromValue(toDecimal().normalizado());
    case kBool: return toBool();
    case kDate: return toDate();
    case kTimestamp: case kTimestampTz: return toDateTime();
    case kBytea: return toBytes();
    default: return toString();
    }
}

RecordSet RecordSet::enMemoria(const std::vector<ColumnaMemoria>& columnas,
                               const std::vector<std::vector<ValorMemoria>>& filas)
{
    PGresult* r = PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK);
    if (!r) throw std::bad_alloc();
    std::vector<QByteArray> nombres;
    nombres.reserve(columnas.size());
    std::vector<PGresAttDesc> desc(columnas.size());
    for (size_t i = 0; i < columnas.size(); ++i) {
        nombres.push_back(columnas[i].nombre.toUtf8());
        desc[i] = PGresAttDesc{};
        desc[i].name = nombres.back().data();
        desc[i].typid = columnas[i].tipo;
        desc[i].typlen = -1;
        desc[i].atttypmod = -1;
    }
    if (!columnas.empty() && !PQsetResultAttrs(r, int(desc.size()), desc.data())) {
        PQclear(r);
        throw std::bad_alloc();
    }
    for (size_t f = 0; f < filas.size(); ++f) {
        for (size_t c = 0; c < columnas.size(); ++c) {
            const ValorMemoria v = c < filas[f].size() ? filas[f][c] : std::nullopt;
            const QByteArray b = v ? v->toUtf8() : QByteArray();
            // libpq copies the value; -1 stores Null. An empty row still needs one call to exist.
            if (!PQsetvalue(r, int(f), int(c), v ? const_cast<char*>(b.constData()) : nullptr, v ? int(b.size()) : -1)) {
                PQclear(r);
                throw std::bad_alloc();
            }
        }
    }
    return RecordSet(r, false);
}

RecordSet::RecordSet(pg_result* result, bool forwardOnly)
    : result_(result, PQclear), forwardOnly_(forwardOnly)
{
    const int n = PQnfields(result);
    for (int i = 0; i < n; ++i) {
        const QString key = QString::fromUtf8(PQfname(result, i)).toLower();
        // The first of two columns with one name wins, as a by-name read would find it.
        if (!columns_.contains(key)) columns_.insert(key, i);
    }
}

int RecordSet::rowCount() const { return result_ ? PQntuples(result_.get()) : 0; }
int RecordSet::columnCount() const { return result_ ? PQnfields(result_.get()) : 0; }
QString RecordSet::columnName(int column) const { return QString::fromUtf8(PQfname(result_.get(), column)); }

void RecordSet::moveFirst()
{
    if (forwardOnly_ && row_ > 0) throw Error(QStringLiteral("El cursor solo avanza"));
    row_ = 0;
}

void RecordSet::seek(int row)
{
    if (forwardOnly_ && row < row_) throw Error(QStringLiteral("El cursor solo avanza"));
    row_ = row;
}

int RecordSet::columnIndex(const QString& name) const
{
    return columns_.value(name.toLower(), -1);
}

Field RecordSet::field(const QString& name) const
{
    const int c = columnIndex(name);
    if (c < 0) throw Error(QStringLiteral("El elemento no se encontro en la coleccion: %1").arg(name));
    return field(c);
}

Field RecordSet::field(int column) const
{
    if (!result_ || column < 0 || column >= columnCount()) throw Error(QStringLiteral("Columna invalida"));
    if (eof() || row_ < 0) throw Error(QStringLiteral("No hay registro actual"));
    pg_result* r = result_.get();
    return Field(PQgetvalue(r, row_, column), PQgetlength(r, row_, column), PQgetisnull(r, row_, column) != 0,
                 PQftype(r, column));
}

}  // namespace db
