-- The kind an invoice-keyed call names: "FESP" a special invoice, anything else an invoice.
CREATE OR REPLACE FUNCTION fel_tipo(p_tipodoc text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_tipodoc = 'FESP' THEN 'FESP' ELSE 'FAC' END
$$;
