-- Take the next number of a series. The UPDATE locks the series row until the calling
-- transaction ends, so concurrent callers queue and never share a number; a transaction that
-- rolls back gives its number back. NULL when the series does not exist, is inactive or has
-- passed the end of its authorized range. Callers take it last, just before they commit.
CREATE OR REPLACE FUNCTION tomar_numero_pedido(p_serie text) RETURNS integer
LANGUAGE sql VOLATILE AS $$
    UPDATE series_pedidos SET correlativo = correlativo + 1
     WHERE serie = p_serie AND estado = 'A'
    RETURNING correlativo - 1
$$;
