-- An order's sub-total, tax and total from the sum of its line totals: the one rule, which
-- totales_pedido() applies to the stored lines and the line save to the lines it has just summed. A
-- price that includes tax ('I', 'V') carries it inside the line totals; a price without it ('N') adds it
-- on the sub-total.
CREATE OR REPLACE FUNCTION totales_suma(p_suma numeric, p_idtipoprecio character, p_pimpuesto numeric)
RETURNS TABLE (subtotal numeric, iva numeric, total numeric) LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_idtipoprecio = 'N' THEN p_suma
                ELSE redondear_par(p_suma * 100 / (100 + p_pimpuesto), 2) END,
           CASE WHEN p_idtipoprecio = 'N' THEN redondear_par(p_suma * p_pimpuesto / 100, 2)
                ELSE p_suma - redondear_par(p_suma * 100 / (100 + p_pimpuesto), 2) END,
           CASE WHEN p_idtipoprecio = 'N' THEN p_suma + redondear_par(p_suma * p_pimpuesto / 100, 2)
                ELSE p_suma END
$$;
